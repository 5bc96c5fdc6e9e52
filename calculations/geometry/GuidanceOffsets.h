#pragma once

#include <cmath>

namespace QDX::Calculations
{

/// Components in metres along a guidance vector (or the axis), to its right and above it.
struct GuidanceOffsets
{
    constexpr GuidanceOffsets() = default;
    constexpr GuidanceOffsets(double along, double right, double up)
        : forward(along), horizontalOffset(right), verticalOffset(up)
    {
    }

    double length() const { return std::hypot(forward, horizontalOffset, verticalOffset); }

    /// Not finite when the length is 0.
    GuidanceOffsets normalized() const
    {
        const double divisor = length();
        return {forward / divisor, horizontalOffset / divisor, verticalOffset / divisor};
    }

    double forward = 0.0;
    double horizontalOffset = 0.0;
    double verticalOffset = 0.0;
};

} // namespace QDX::Calculations
