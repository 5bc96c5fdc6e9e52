#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Builds each side's outline with its niches bridged, then the steps for that kind of polyline.
bool silhouettesAndSteps(MorphState& state, PolylineMode mode);

} // namespace QDX::Calculations::Morph
