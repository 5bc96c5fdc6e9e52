#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Sets out the walk of each side. False when there is no bottom, and no outline beneath the pole either.
bool findBase(MorphState& state);

} // namespace QDX::Calculations::Morph
