#pragma once

#include "calculations/geometry/AxisPoint.h"

namespace QDXApplicationsBusiness
{

/// A point in axis terms, with what the axis does at its stationing.
struct AxisPointCalculationResults
{
    QDX::Calculations::AxisPoint axisPoint;
    double azimuth = 0.0;           ///< Radians clockwise from north.
    double longitudinalSlope = 0.0; ///< Radians, positive rising.
    double transverseSlope = 0.0;   ///< Percent, positive falling to the right.
    double radius = 0.0;            ///< In plan, positive turning right; 0 on a straight.
};

} // namespace QDXApplicationsBusiness
