#pragma once

namespace QDX::Calculations
{

/// A position in axis terms, in metres; or, as a direction, its components forward, to the right and up.
///
/// Right and left are as seen when looking towards increasing stationing.
class AxisPoint
{
public:
    constexpr AxisPoint() = default;
    constexpr AxisPoint(double along, double right, double up)
        : stationing(along), horizontalOffset(right), verticalOffset(up)
    {
    }

    double stationing = 0.0;
    double horizontalOffset = 0.0;
    double verticalOffset = 0.0;
};

} // namespace QDX::Calculations
