#include "calculations/morph/Niches.h"

#include "calculations/morph/StepCounts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

/// What opens wider than this, as seen from the pole, is the vault above two corbels or the pit between two walkways.
constexpr double kMaxOpeningAngle = 60 * kDegree;

/// Metres to either side of a vertex over which its turn is judged. The whole chord of a long arc would hide the edge
/// of a niche in a curved wall.
constexpr double kTurnReach = 2.0;

/// Metres between its walls below which a niche ends in a tip.
constexpr double kTipWidth = 0.001;

constexpr int kStraightWallSteps = 2;

enum class Bulge
{
    Inwards = -1,
    Outwards = 1
};

bool turnsOutwardsAt(const MorphProfile& profile, int vertex)
{
    const auto reachOn = [](const MorphSegment& segment) { return std::min(kTurnReach / segment.length(), 1.0); };
    const MorphSegment& before = profile.segment(vertex - 1);
    const MorphSegment& after = profile.segment(vertex);
    const Line arriving = lineThrough(before.pointAt(1 - reachOn(before)), before.end());
    return arriving.distanceTo(after.pointAt(reachOn(after))) > kLineTolerance && !profile.onlyDividesCircle(vertex);
}

/// Whether the outline between two vertices keeps to one side of an opening that faces the pole.
bool bulges(const MorphProfile& profile, const Point2D& pole, int begin, int end, Bulge bulge)
{
    const Line opening = lineThrough(profile.point(begin), profile.point(end));
    for (int i = begin + 1; i < end; ++i)
        if (static_cast<int>(bulge) * opening.distanceTo(profile.point(i)) <= kLineTolerance)
            return false;

    const double openingAngle = turnBetween(profile.point(begin) - pole, profile.point(end) - pole);
    return end > begin + 1 && openingAngle > 0 && openingAngle <= kMaxOpeningAngle;
}

/// Two outward turns are either the edges of a niche or the nose of a corbel, whose roots lie one vertex further out.
std::optional<Niche> nicheBetween(const MorphSide& side, const Point2D& pole, int first, int second)
{
    if (bulges(side.profile, pole, first, second, Bulge::Outwards))
        return Niche{first, second, {}, {}};

    const int lastTaken = side.niches.empty() ? side.base.begin : side.niches.back().end;
    const bool hasRoom = first - 1 > lastTaken && second + 1 < side.base.end;
    if (hasRoom && bulges(side.profile, pole, first - 1, second + 1, Bulge::Inwards))
        return Niche{first - 1, second + 1, {}, {}};
    return std::nullopt;
}

void addNiche(MorphSide& side, const Niche& niche)
{
    for (int i = niche.begin + 1; i <= niche.end; ++i)
        side.info(i).niche = static_cast<int>(side.niches.size());
    side.niches.push_back(niche);
}

/// 2 where the outline runs on in line with the opening at both its edges, as it does at a niche in a wall.
double flushness(const MorphSide& side, const Niche& niche)
{
    const MorphSegment& before = side.profile.segment(niche.begin - 1);
    const MorphSegment& after = side.profile.segment(niche.end);
    return dot(openingOf(side, niche).chord().direction,
               before.tangentAt(before.end()) + after.tangentAt(after.start()));
}

void findNiches(MorphSide& side, const Point2D& pole)
{
    std::vector<int> turns;
    for (int i = side.base.begin + 1; i < side.base.end; ++i)
        if (turnsOutwardsAt(side.profile, i))
            turns.push_back(i);

    const auto nicheFrom = [&](std::size_t k)
    {
        const bool isFree = k + 1 < turns.size() && !side.nicheBefore(turns[k]);
        return isFree ? nicheBetween(side, pole, turns[k], turns[k + 1]) : std::nullopt;
    };
    for (std::size_t k = 0; k < turns.size(); ++k)
    {
        // The corner between the edge of a walkway and a niche above it bulges too, and must not take the niche's edge.
        const auto niche = nicheFrom(k);
        const auto rival = nicheFrom(k + 1);
        if (niche && !(rival && flushness(side, *rival) > flushness(side, *niche) + kEps))
            addNiche(side, *niche);
    }
}

void nicheGeometry(MorphSide& side, const MorphSettings& settings)
{
    const MorphProfile& profile = side.profile;
    const auto stepsAlong = [&](const MorphSegment& wall)
    { return wall.isArc() ? arcStepCount(settings, profile.circumference(), wall.length()) : kStraightWallSteps; };

    for (Niche& niche : side.niches)
    {
        const MorphSegment& first = profile.segment(niche.begin);
        const MorphSegment& second = profile.segment(niche.end - 1);
        niche.firstWall = {first.chord(), stepsAlong(first)};
        niche.secondWall = {lineThrough(second.end(), second.start()), stepsAlong(second)};
    }
}

} // namespace

void nicheStage(MorphState& state)
{
    for (MorphSide& side : state.sides)
        findNiches(side, state.pole);
}

void nicheOpenings(MorphState& state)
{
    for (MorphSide& side : state.sides)
        nicheGeometry(side, state.settings);
}

void markNicheLinks(MorphState& state)
{
    for (MorphLink& link : state.links)
        for (const int s : kSides)
        {
            LinkEnd& end = link[s];
            end.nicheBegins = end.atVertex && state.sides[s].nicheBefore(end.vertex + 1);
            end.nicheEnds = end.atVertex && state.sides[s].nicheBefore(end.vertex);
        }
}

MorphSegment openingOf(const MorphSide& side, const Niche& niche)
{
    return {side.profile.point(niche.begin), side.profile.point(niche.end), 0.0};
}

int wallSteps(const MorphSide& side, const LinkEnd& link)
{
    if (link.nicheBegins)
        return side.nicheBefore(link.vertex + 1)->firstWall.stepCount;
    return link.nicheEnds ? side.nicheBefore(link.vertex)->secondWall.stepCount : 0;
}

Point2D wallPoint(const MorphSide& side, const LinkEnd& link)
{
    const MorphSegment& wall = side.profile.segment(link.nicheBegins ? link.vertex : link.vertex - 1);
    return wall.pointAt(link.nicheStep / (wallSteps(side, link) - 1.0));
}

Point2D interiorDirection(const MorphSide& side, const Niche& niche, double openingShare)
{
    const Point2D across = openingOf(side, niche).chord().direction;
    const auto perMetreOfDepth = [&](const NicheWall& wall)
    { return wall.line.direction / std::abs(crossProduct(wall.line.direction, across)); };

    const Point2D direction =
        interpolate(perMetreOfDepth(niche.firstWall), perMetreOfDepth(niche.secondWall), openingShare);
    return direction / direction.length();
}

double interiorCorner(const MorphSide& side, const Niche& niche, int vertex)
{
    const Line across{side.profile.point(vertex), openingOf(side, niche).chord().direction};
    const auto onFirstWall = intersectLines(across, niche.firstWall.line);
    const auto onSecondWall = intersectLines(across, niche.secondWall.line);
    if (!onFirstWall || !onSecondWall)
        return kHalfWay;

    const double width = across.distanceAlong(*onSecondWall) - across.distanceAlong(*onFirstWall);
    return width < kTipWidth ? kHalfWay : std::clamp(-across.distanceAlong(*onFirstWall) / width, 0.0, 1.0);
}

} // namespace QDX::Calculations::Morph
