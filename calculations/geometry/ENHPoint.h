#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/PointBase.h"

namespace QDX::Calculations
{

/// Grid coordinates in metres, or the difference between two such points.
class QDX_CALCULATIONS_EXPORT ENHPoint : public PointBase<ENHPoint>
{
public:
    constexpr ENHPoint() = default;
    constexpr ENHPoint(double e, double n, double h) : east(e), north(n), height(h) {}

    double lengthOfEastNorthProjection() const;

    /// Clockwise from north, in [0, 2 pi). 0 within a millimetre of the plumb line.
    double azimuthAngle() const;

    /// From the horizontal, pi/2 straight up. 0 within a millimetre of the origin.
    double elevationAngle() const;

    double east = 0.0;
    double north = 0.0;
    double height = 0.0;
};

} // namespace QDX::Calculations
