#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// Chooses the pole and moves the end profile onto the start profile: bottom on bottom, else centroid on centroid, else
/// not at all, as far as the settings allow. When no pole suits both it returns false, and leaves the last one tried.
bool findShift(MorphState& state);

} // namespace QDX::Calculations::Morph
