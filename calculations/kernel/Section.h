#pragma once

#include "calculations/kernel/AlignmentPoint.h"

/// The plane square to the axis in space. The axis is taken as the tangent from `origin` to `tangentEnd`, and the
/// stationing along it as the origin's plus the distance in space. Where the tangent is plumb, the offsets run east and
/// north.
namespace QDX
{

/// Returns the tangent's azimuth.
CAngle pointAlongTangent(const CPoint3& origin, const CPoint3& tangentEnd, double distance, CPoint3& point);

/// The section's unit vectors, for a tangent of that azimuth and length.
void sectionAxes(const CAngle& azimuth, const CPoint3& tangent, double length, CPoint3& right, CPoint3& up);

/// The offsets are x to the right and y up.
CAlignmentPoint pointInSection(const CAlignmentPoint& origin, const CAlignmentPoint& tangentEnd, double stationing,
                               const CPoint2& offsets);

/// Returns the place on the tangent whose section holds the point.
CAlignmentPoint projectIntoSection(const CAlignmentPoint& origin, const CAlignmentPoint& tangentEnd,
                                   const CPoint3& point, CPoint2& offsets);

} // namespace QDX
