/*
 * Sets out the walk round the pole for each side, as a range of vertex indices with the angles at
 * both ends. The walk runs anticlockwise from the right end of the bottom to its left end or,
 * without a bottom, through a full turn from straight beneath the pole. The pole and the bottoms
 * must be settled beforehand.
 */
#include "calculations/morph/BaseStage.h"

#include "calculations/morph/Rays.h"

#include <optional>

namespace QDX::Calculations::Morph
{

namespace
{

/// Metres within which the ray beneath the pole meets a vertex.
constexpr double kBaseTolerance = 0.001;

Base baseAtBottom(const MorphSide& side, const Point2D& pole)
{
    const Point2D first = side.profile.point(side.bottom.end) - pole;
    const Point2D last = side.profile.point(side.bottom.begin) - pole;
    const double beginAngle = turnBetween({1, 0}, first);
    return {side.bottom.end, side.bottom.begin + side.profile.count(), true, beginAngle,
            beginAngle + ccwDifference(beginAngle, polarAngle(last))};
}

std::optional<Base> baseBeneathPole(const MorphProfile& profile, const Point2D& pole)
{
    const auto hit = findRayHit(rayFrom(pole, kDownwards), profile);
    if (!hit)
        return std::nullopt;

    constexpr double kBeginAngle = kDownwards - kFullTurn;
    for (const int vertex : {hit->segment, hit->segment + 1})
        if (agreeWithin(profile.point(vertex), hit->point, kBaseTolerance))
            return Base{vertex, vertex + profile.count(), true, kBeginAngle, kDownwards};
    // The ray meets the middle of a segment, so the range takes in that segment at both ends. With
    // 8 vertices and a hit on segment 3 it runs from 3 to 12, and the vertices in between, 4 to
    // 11, are each met once.
    return Base{hit->segment, hit->segment + profile.count() + 1, false, kBeginAngle, kDownwards};
}

} // namespace

bool findBase(MorphState& state)
{
    for (MorphSide& side : state.sides)
    {
        const auto base =
            state.bottomFound ? baseAtBottom(side, state.pole) : baseBeneathPole(side.profile, state.pole);
        if (!base)
            return state.fail(MorphResult::BaseNotFound);

        side.base = *base;
        side.vertexInfo.resize(base->end - base->begin + 1);
    }
    return true;
}

} // namespace QDX::Calculations::Morph
