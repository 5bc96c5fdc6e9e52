#pragma once

#include "calculations/morph/MorphState.h"

namespace QDX::Calculations::Morph
{

/// The box of each side, standing on its lowest vertex: an invert arc that sags below is no flat bottom.
void computeBoxes(MorphState& state);

/// Looks for a flat bottom beneath the centroid of each side, and whether the two agree vertex for vertex.
void bottomStage(MorphState& state);

/// Whether the bottom begins to the left of the point and ends to its right, below it at both ends.
bool liesBeneath(const MorphProfile& profile, const Bottom& bottom, const Point2D& point);

} // namespace QDX::Calculations::Morph
