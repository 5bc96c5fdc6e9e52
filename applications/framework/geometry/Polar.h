#pragma once

#include "calculations/geometry/ENHPoint.h"
#include "platform/database/Point.h"

// Between grid coordinates and what the instrument aims at. Radians and metres; Hz is an azimuth here, which
// ABL_Tps::ConvertHz turns into the instrument's direction.
namespace QDXApplications
{

QDX::Calculations::ENHPoint toEnhPoint(const SDI::PointC& point);

/// In face I. False, with all three set to 0, when the target is the station itself.
bool calculatePolarFromStation(const QDX::Calculations::ENHPoint& station, const QDX::Calculations::ENHPoint& target,
                               double& hz, double& v, double& slopeDistance);

/// Takes either face. False, with the target set to the origin, when a value is not finite.
bool calculatePointFromPolar(QDX::Calculations::ENHPoint& target, const QDX::Calculations::ENHPoint& station, double hz,
                             double v, double slopeDistance);

} // namespace QDXApplications
