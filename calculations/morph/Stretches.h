#pragma once

#include "calculations/morph/MorphSegment.h"

#include <vector>

namespace QDX::Calculations::Morph
{

/// Metres within which a design program's drawing is taken as it was meant: a vertex that lies so near the line or the
/// circle of its neighbours divides that line or circle, and an outline whose last end falls no further short of its
/// first start is closed.
constexpr double kDrawingTolerance = 0.001;

/// Whether the two arcs, one following the other, lie on one circle.
bool dividesOneCircle(const MorphSegment& before, const MorphSegment& after);

/// The closed outline with one segment for each stretch of one line between two corners, and as few equal arcs as a
/// half circle allows for each stretch of one circle, or twice as many where so few would not follow the circle. A
/// circle without a corner starts at its lowest point.
///
/// The engine pairs the profiles by their vertices, so a vertex that only divides a line or a circle would move the
/// morphed profile, though it changes nothing of the outline. A stretch whose vertices do not all lie within the
/// drawing tolerance of it stays as it was drawn. An empty outline stays empty.
std::vector<MorphSegment> joinedStretches(const std::vector<MorphSegment>& segments);

} // namespace QDX::Calculations::Morph
