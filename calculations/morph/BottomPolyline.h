#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Begins the polylines with the two bottoms, if there are any, up to but without their last vertex: the walk round the
/// pole begins there. False when a ray misses.
bool bottomPolyline(MorphState& state);

} // namespace QDX::Calculations::Morph
