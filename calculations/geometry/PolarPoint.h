#pragma once

namespace QDX::Calculations
{

/// What the instrument measures, in radians and metres.
class PolarPoint
{
public:
    constexpr PolarPoint() = default;
    constexpr PolarPoint(double hz, double v, double distance)
        : horizontalDirection(hz), zenithAngle(v), slopeDistance(distance)
    {
    }

    double horizontalDirection = 0.0; ///< Clockwise.
    double zenithAngle = 0.0;         ///< 0 straight up, pi/2 horizontal, above pi in face II.
    double slopeDistance = 0.0;
};

} // namespace QDX::Calculations
