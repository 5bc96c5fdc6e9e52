#include "calculations/morph/AngularLinks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QDX::Calculations::Morph
{

namespace
{

/// Radians within which vertices of the two sides share a link: in general, and when both lie inside niches.
constexpr double kLinkTolerance = 1e-6;
constexpr double kInteriorLinkTolerance = 0.001;

int nextVertex(const MorphSide& side, int vertex, NicheInteriors interiors)
{
    const Niche* niche = side.nicheBefore(vertex + 1);
    return niche && interiors == NicheInteriors::Skipped ? niche->end : vertex + 1;
}

/// Follows the silhouette round the pole. Where it turns back under an overhang its vertices keep the furthest angle
/// reached, so the whole overhang pairs with one point of the other side.
void measureAngles(MorphSide& side, const Point2D& pole)
{
    const Base& base = side.base;
    Point2D previous = rayFrom(pole, base.beginAngle).direction;
    double angle = base.beginAngle;
    double furthest = angle;
    const auto turnTo = [&](const Point2D& point)
    {
        angle += turnBetween(previous, point - pole);
        furthest = std::max(furthest, angle);
        previous = point - pole;
    };

    for (int i = base.begin; i < base.end;)
    {
        side.info(i).polarAngle = angle;
        side.info(i).linkAngle = std::min(furthest, base.endAngle);

        const int next = nextVertex(side, i, NicheInteriors::Skipped);
        const bool isWhole = base.isVertex || i > base.begin;
        if (isWhole && next == i + 1 && side.profile.segment(i).isArc())
            turnTo(side.profile.segment(i).middle());
        turnTo(side.profile.point(next));
        i = next;
    }
}

/// Which sides have reached their next vertex at the next link.
PerSide<bool> dueSides(const MorphState& state, const PerSide<int>& next, const PerSide<double>& angles)
{
    const bool bothInside =
        state.sides[kStart].isInsideNiche(next[kStart]) && state.sides[kEnd].isInsideNiche(next[kEnd]);
    const double limit =
        std::min(angles[kStart], angles[kEnd]) + (bothInside ? kInteriorLinkTolerance : kLinkTolerance);
    return {!(angles[kStart] > limit), !(angles[kEnd] > limit)};
}

} // namespace

void mergeAngles(MorphState& state)
{
    for (MorphSide& side : state.sides)
        measureAngles(side, state.pole);
    state.links = linkVertices(state, NicheInteriors::Skipped);
}

bool isStarShaped(const MorphSide& side)
{
    const auto isHidden = [](const MorphVertexInfo& info) { return std::abs(info.linkAngle - info.polarAngle) > kEps; };
    return std::ranges::none_of(side.vertexInfo, isHidden);
}

bool starShapeTest(const MorphState& state)
{
    return std::ranges::all_of(state.sides, isStarShaped);
}

std::vector<MorphLink> linkVertices(const MorphState& state, NicheInteriors interiors)
{
    MorphLink first;
    MorphLink last;
    PerSide<int> next{};
    for (const int s : kSides)
    {
        const Base& base = state.sides[s].base;
        next[s] = base.begin + 1;
        first[s] = {base.isVertex ? base.begin : next[s], base.isVertex, base.beginAngle};
        last[s] = {base.end, base.isVertex, base.endAngle};
    }

    const auto isFinished = [&](int s) { return next[s] == state.sides[s].base.end; };
    const auto angleOfNext = [&](int s)
    { return isFinished(s) ? std::numeric_limits<double>::infinity() : state.sides[s].info(next[s]).linkAngle; };

    std::vector<MorphLink> links;
    links.reserve(state.sides[kStart].vertexInfo.size() + state.sides[kEnd].vertexInfo.size());
    links.push_back(first);
    while (!isFinished(kStart) || !isFinished(kEnd))
    {
        const PerSide<double> angles{angleOfNext(kStart), angleOfNext(kEnd)};
        const PerSide<bool> due = dueSides(state, next, angles);
        MorphLink link;
        for (const int s : kSides)
        {
            // Beside a bottom that is wider than the other, a side waits at the end of its own.
            const bool atVertex = due[s] && !isFinished(s);
            const double angle = atVertex ? angles[s] : std::min(angles[kStart], angles[kEnd]);
            link[s] = {next[s], atVertex, std::clamp(angle, links.back()[s].angle, last[s].angle)};
            if (atVertex)
                next[s] = nextVertex(state.sides[s], next[s], interiors);
        }
        links.push_back(link);
    }
    links.push_back(last);
    return links;
}

} // namespace QDX::Calculations::Morph
