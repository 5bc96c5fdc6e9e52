#include "calculations/morph/Polylines.h"

#include "calculations/morph/Niches.h"
#include "calculations/morph/RayGaps.h"
#include "calculations/morph/Rays.h"

#include <algorithm>
#include <optional>

namespace QDX::Calculations::Morph
{

namespace
{

/// The piece of the silhouette along which a link comes to its vertex.
const MorphSegment& silhouetteBefore(const MorphSide& side, int vertex)
{
    return side.silhouette.segment(side.info(vertex).silhouetteSegment);
}

double shareOf(const MorphSegment& opening, const Point2D& point)
{
    return opening.chord().distanceAlong(point) / opening.chordLength();
}

/// The back of the niche behind a point of its opening. A ray that slips past it takes the nearer end.
Point2D backOfNiche(const MorphSide& side, const Niche& niche, const Point2D& onOpening)
{
    const double share = shareOf(openingOf(side, niche), onOpening);
    const Line ray{onOpening, interiorDirection(side, niche, share)};
    const auto hit = findRayHit(ray, side.profile, niche.begin + 1, niche.end - 1);
    return hit ? hit->point : side.profile.point(share < kHalfWay ? niche.begin + 1 : niche.end - 1);
}

bool addPolygonPoint(MorphState& state, MorphSide& side, const LinkEnd& step)
{
    const Line ray = rayFrom(state.pole, step.angle);
    const auto add = [&](const Point2D& base, const Point2D& point)
    {
        side.polyline.push_back({base, point - base, 0.0});
        return true;
    };

    if (wallSteps(side, step) > 0)
        return add(side.profile.point(step.vertex), wallPoint(side, step));
    if (const Niche* niche = side.nicheBefore(step.vertex))
    {
        const auto base = intersectLines(ray, silhouetteBefore(side, step.vertex).chord());
        return base ? add(*base, backOfNiche(side, *niche, *base))
                    : state.fail(MorphResult::NicheInteriorPolylineFailed);
    }
    const auto hit = findRayHit(ray, side.silhouette);
    return hit ? add(hit->point, hit->point) : state.fail(MorphResult::PolylineFailed);
}

PolylinePoint vertexPoint(const MorphSide& side, int vertex)
{
    const Point2D& point = side.profile.point(vertex);
    const Point2D base =
        side.isInsideNiche(vertex) ? silhouetteBefore(side, vertex).pointAt(side.info(vertex).openingShare) : point;
    return {base, point - base, side.profile.radiusAhead(vertex)};
}

/// The point of a niche for a point of its opening: it lies between the same two vertices, in the same proportion.
Point2D interiorPoint(const MorphSide& side, int nextVertex, const Point2D& onOpening)
{
    const double from = side.info(nextVertex - 1).openingShare;
    const double span = side.info(nextVertex).openingShare - from;
    const double share = shareOf(silhouetteBefore(side, nextVertex), onOpening);
    return side.profile.segment(nextVertex - 1).pointAt(span > 0 ? std::clamp((share - from) / span, 0.0, 1.0) : 0.0);
}

/// Casts against the one segment the side has come to: beside an overhang the ray meets others too.
std::optional<PolylinePoint> linkPoint(const MorphSide& side, const LinkEnd& step, const Point2D& pole)
{
    const auto hit = rayHitsSegment(rayFrom(pole, step.angle), silhouetteBefore(side, step.vertex), Hits::Leaving);
    if (!hit)
        return std::nullopt;

    const Point2D point = side.nicheBefore(step.vertex) ? interiorPoint(side, step.vertex, hit->point) : hit->point;
    return PolylinePoint{hit->point, point - hit->point, side.profile.radiusAhead(step.vertex)};
}

bool addSegmentPoints(MorphState& state, int s)
{
    MorphSide& side = state.sides[s];
    const LinkEnd* previous = nullptr;
    for (const MorphLink& link : state.steps)
    {
        const LinkEnd& step = link[s];
        const bool hasTurned = !previous || step.angle > previous->angle;
        if (step.atVertex)
            side.polyline.push_back(vertexPoint(side, step.vertex));
        else if (const auto point = hasTurned ? linkPoint(side, step, state.pole) : std::nullopt)
            side.polyline.push_back(*point);
        else if (previous) // It waits while the other side runs along a wall or an overhang.
            side.polyline.push_back(side.polyline.back());
        else
            return state.fail(MorphResult::SegmentsFailed);
        previous = &step;
    }
    return true;
}

} // namespace

bool buildPolylines(MorphState& state)
{
    for (const MorphLink& step : state.steps)
        for (const int s : kSides)
            if (!addPolygonPoint(state, state.sides[s], step[s]))
                return false;

    closeRayGaps(state);
    return true;
}

bool buildSegments(MorphState& state)
{
    return addSegmentPoints(state, kStart) && addSegmentPoints(state, kEnd);
}

} // namespace QDX::Calculations::Morph
