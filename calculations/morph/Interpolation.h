#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// The outline at a share of the way from the start profile (0) to the end profile (1). False when it is not sound.
///
/// Its arcs have radii from 0.3 m to 100 m. A tighter or flatter arc is drawn with straights, to the millimetre.
bool buildProfileAt(const MorphState& state, double share, MorphProfile& result);

} // namespace QDX::Calculations::Morph
