#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Adds to the polylines of rays what lies between two rays: the corners of a niche or a trench, and arcs that the rays
/// only graze. Meanwhile the other side waits.
///
/// A side whose silhouette overhangs is left as the rays found it: cutting the overhang off is what they stand in for.
void closeRayGaps(MorphState& state);

} // namespace QDX::Calculations::Morph
