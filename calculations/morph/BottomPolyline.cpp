/*
 * Puts the points of the bottoms on both polylines, equally many on each side. Bottoms that agree
 * are copied vertex for vertex; others are paired by their share of the length, or by rays from
 * the pole when the settings ask for rays. The ray pairing reads the angles of the base, so the
 * base must be found first.
 */
#include "calculations/morph/BottomPolyline.h"

#include "calculations/morph/Rays.h"
#include "calculations/morph/Shortcuts.h"
#include "calculations/morph/StepCounts.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

/// The share of the bottom's length that lies before each of its vertices.
std::vector<double> vertexFractions(const MorphSide& side)
{
    const double length = side.profile.lengthBetween(side.bottom.begin, side.bottom.end);
    std::vector<double> fractions{0.0};
    for (int i = side.bottom.begin; i < side.bottom.end; ++i)
        fractions.push_back(fractions.back() + side.profile.segment(i).length() / length);
    return fractions;
}

/// Adds the points that lie at the wanted fractions, which ascend.
void appendAtFractions(MorphSide& side, const std::vector<double>& ownFractions, const std::vector<double>& wanted)
{
    // The index is kept from one fraction to the next, which works only because they ascend. A
    // fraction right on a vertex moves on to the segment that begins there, and the bound stops at
    // the last segment. With own fractions 0, 0.25 and 1, a wanted 0.5 lies a third of the way
    // along the second segment.
    int i = 0;
    for (const double fraction : wanted)
    {
        while (i + 1 < side.bottom.segmentCount() && ownFractions[i + 1] <= fraction)
            ++i;
        const double along = (fraction - ownFractions[i]) / (ownFractions[i + 1] - ownFractions[i]);
        side.polyline.push_back({side.profile.segment(side.bottom.begin + i).pointAt(along), {}, 0.0});
    }
}

void pairByLength(MorphState& state)
{
    const PerSide<std::vector<double>> fractions{vertexFractions(state.sides[kStart]),
                                                 vertexFractions(state.sides[kEnd])};
    // Each inner vertex of either bottom is wanted on both, so bottoms of 2 and 3 segments both
    // get 1 + 2 = 3 points. Equal fractions are kept twice, which repeats a pair but keeps the
    // sides level.
    std::vector<double> inner;
    for (const std::vector<double>& own : fractions)
        inner.insert(inner.end(), own.begin() + 1, own.end() - 1);
    std::ranges::sort(inner);

    for (const int s : kSides)
        appendAtFractions(state.sides[s], fractions[s], inner);
}

/// In angular steps from the begin of the bottom: one ray at every step, and one through every vertex of either side.
std::vector<double> rayPositions(const MorphState& state, const AngularSteps& steps)
{
    std::vector<double> positions(steps.count);
    std::iota(positions.begin(), positions.end(), 0.0);
    for (const int s : kSides)
    {
        const MorphSide& side = state.sides[s];
        const Point2D first = side.profile.point(side.bottom.begin) - state.pole;
        // A vertex at 2.5 steps adds a ray midway between steps 2 and 3, on both sides. The strict
        // bounds drop vertices seen outside the angles of the bottom.
        for (int i = side.bottom.begin + 1; i < side.bottom.end; ++i)
            if (const double position = turnBetween(first, side.profile.point(i) - state.pole) / steps.step[s];
                position > 0 && position < steps.count)
                positions.push_back(position);
    }
    std::ranges::sort(positions);
    return positions;
}

bool pairByRays(MorphState& state)
{
    const Base& start = state.sides[kStart].base;
    const Base& end = state.sides[kEnd].base;
    // The bottom fills the gap that the walk leaves, from the walk's end less a full turn to its
    // begin: a walk from -45 to 225 degrees leaves -135 to -45.
    const AngularSteps steps = angularStepCount(state.settings, {start.endAngle - kFullTurn, end.endAngle - kFullTurn},
                                                {start.beginAngle, end.beginAngle});
    for (const double position : rayPositions(state, steps))
        for (const int s : kSides)
        {
            const auto hit = findRayHit(rayFrom(state.pole, steps.angleAt(position, s)), state.sides[s].profile);
            if (!hit)
                return state.fail(MorphResult::BottomPolylineFailed);
            state.sides[s].polyline.push_back({hit->point, {}, 0.0});
        }
    return true;
}

} // namespace

bool bottomPolyline(MorphState& state)
{
    if (!state.bottomFound)
        return true;
    if (state.settings.polylineMode == PolylineMode::Rays)
        return pairByRays(state);

    const Bottom& start = state.sides[kStart].bottom;
    const Bottom& end = state.sides[kEnd].bottom;
    copyPairs(state, {start.begin, end.begin}, state.bottomsPaired ? start.segmentCount() : 1);
    if (!state.bottomsPaired)
        pairByLength(state);
    return true;
}

} // namespace QDX::Calculations::Morph
