#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// The steps for polylines of rays: one at every link, so that no corner is cut, equal angles between them, and points
/// along the walls of niches.
void refineLinks(MorphState& state);

/// The steps for polylines of vertices: the links, and one more for each vertex inside a niche.
void refineLinksByVertex(MorphState& state);

} // namespace QDX::Calculations::Morph
