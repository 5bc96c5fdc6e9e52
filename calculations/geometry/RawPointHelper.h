#pragma once

#include "calculations/Export.h"

namespace QDX::Calculations
{

/// Length and direction of a vector given as three doubles: east, north, height.
class QDX_CALCULATIONS_EXPORT RawPointHelper
{
public:
    static double length2D(double a, double b);
    static double length(const double* point);

    /// Clockwise from north, in [0, 2 pi). 0 within a millimetre of the plumb line.
    static double azimuthAngle(const double* point);

    /// From the horizontal, pi/2 straight up. 0 within a millimetre of the origin.
    static double elevationAngle(const double* point);
};

} // namespace QDX::Calculations
