#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Fill the polylines vertex for vertex when the profiles are built alike: two polygons, or two chains with straights
/// and arcs in the same places. False, with the polylines left alone, when they are not.
bool matchLines(MorphState& state);
bool matchSegments(MorphState& state);

/// Adds that many vertices of each profile to its polyline, beginning at the given ones.
void copyPairs(MorphState& state, const PerSide<int>& first, int count);

} // namespace QDX::Calculations::Morph
