#pragma once

#include "calculations/morph/MorphProfile.h"

namespace QDX::Calculations::Morph
{

/// Makes an anticlockwise outline sound, or returns false.
///
/// Where an overhang of one profile fades into the other, the outline can fold over itself in a sliver; such loops are
/// cut off where they cross. An outline with a loop of any real size, or without a finite area, is not sound.
bool removeLoops(MorphProfile& outline);

} // namespace QDX::Calculations::Morph
