#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Add a point to each polyline for every step: corners of a polygon, or vertices with the radii that lead to them.
bool buildPolylines(MorphState& state);
bool buildSegments(MorphState& state);

} // namespace QDX::Calculations::Morph
