#pragma once

#include "applications/framework/geometry/CAxisPoint.h"

#include <limits>

// Points along and beside a straight line in space. Metres and radians.
//
// The line's two reference points and the results keep their grid coordinates in CAxisPoint::gridPoint. Stationing
// runs along the slope from A towards B; the horizontal offset is positive to the right, the vertical one upwards at
// right angles to the line. Beside a plumb line the two offsets are east and north.
namespace QDXApplications
{

/// Less than this counts as no length at all.
constexpr double kNegligibleLength = std::numeric_limits<float>::epsilon();

/// Returns the azimuth from `from` to `to`, or 0 when they lie in one plumb line. When they coincide, so does `point`.
double pointAtDistanceTowards(const QDX::Calculations::ENHPoint& from, const QDX::Calculations::ENHPoint& to,
                              double distance, QDX::Calculations::ENHPoint& point);

/// The unit vectors of the two offsets, for a line with that azimuth, direction and length of direction.
void lineFrame(double azimuth, const QDX::Calculations::ENHPoint& direction, double length,
               QDX::Calculations::ENHPoint& across, QDX::Calculations::ENHPoint& normal);

/// The result has the line's azimuth, and the radius and slopes of A. It is not marked valid.
CAxisPoint calculateToAbsoluteOnLine(const CAxisPoint& a, const CAxisPoint& b, double stationing,
                                     double horizontalOffset, double verticalOffset);

/// The foot of the measured point on the line, and the point's offsets from there.
CAxisPoint calculateToAxisOnLine(const CAxisPoint& a, const CAxisPoint& b, const QDX::Calculations::ENHPoint& measured,
                                 double& horizontalOffset, double& verticalOffset);

} // namespace QDXApplications
