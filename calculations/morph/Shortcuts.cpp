#include "calculations/morph/Shortcuts.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace QDX::Calculations::Morph
{

namespace
{

/// Chords that turn further on their way would pull the outline inside both profiles.
constexpr double kMaxChordTurn = 20 * kDegree;

/// A vertex that only divides a circle may not travel round it: it would take the short cut, through the opening.
constexpr double kMaxTurnOnCircle = 1 * kDegree;

/// The end vertex that pairs with start vertex 0, so that all vertices together travel least.
int bestPair(const MorphProfile& start, const MorphProfile& end)
{
    int best = 0;
    double leastTravel = std::numeric_limits<double>::infinity();
    for (int partner = 0; partner < end.count(); ++partner)
    {
        double travel = 0.0;
        for (int i = 0; i < start.count() && travel < leastTravel; ++i)
            travel += squaredDistance(start.point(i), end.point(partner + i));
        if (travel < leastTravel)
        {
            leastTravel = travel;
            best = partner;
        }
    }
    return best;
}

/// Compares two vertices and the segments that leave them.
bool areAlike(const MorphProfile& start, int startVertex, const MorphProfile& end, int endVertex)
{
    const MorphSegment& a = start.segment(startVertex);
    const MorphSegment& b = end.segment(endVertex);
    if (a.arcSense() != b.arcSense() || dot(a.chord().direction, b.chord().direction) < std::cos(kMaxChordTurn))
        return false;

    return !start.onlyDividesCircle(startVertex) || !end.onlyDividesCircle(endVertex) ||
           dot(a.tangentAt(a.start()), b.tangentAt(b.start())) >= std::cos(kMaxTurnOnCircle);
}

} // namespace

bool matchLines(MorphState& state)
{
    return std::ranges::none_of(state.sides[kStart].profile.segments(), &MorphSegment::isArc) && matchSegments(state);
}

bool matchSegments(MorphState& state)
{
    const MorphProfile& start = state.sides[kStart].profile;
    const MorphProfile& end = state.sides[kEnd].profile;
    if (start.count() != end.count())
        return false;

    const int partner = bestPair(start, end);
    for (int i = 0; i < start.count(); ++i)
        if (!areAlike(start, i, end, partner + i))
            return false;

    copyPairs(state, {0, partner}, start.count());
    return true;
}

void copyPairs(MorphState& state, const PerSide<int>& first, int count)
{
    for (const int s : kSides)
    {
        MorphSide& side = state.sides[s];
        for (int i = first[s]; i < first[s] + count; ++i)
            side.polyline.push_back({side.profile.point(i), {}, side.profile.radiusAhead(i)});
    }
}

} // namespace QDX::Calculations::Morph
