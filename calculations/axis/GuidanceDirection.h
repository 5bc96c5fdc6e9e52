#pragma once

#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/GuidanceOffsets.h"

#include <cmath>

namespace QDX::Calculations
{

inline AxisPoint asAxisComponents(const GuidanceOffsets& direction)
{
    return {direction.forward, direction.horizontalOffset, direction.verticalOffset};
}

inline GuidanceOffsets asGuidanceOffsets(const AxisPoint& components)
{
    return {components.stationing, components.horizontalOffset, components.verticalOffset};
}

/// (0, 0, 0) for components that point nowhere.
inline GuidanceOffsets unitDirection(const GuidanceOffsets& components)
{
    return std::isnormal(components.length()) ? components.normalized() : GuidanceOffsets();
}

/// Turns a direction upwards about the right-hand axis. The longitudinal slope takes components of the perpendicular
/// section to those of the vertical section, its negative takes them back.
inline GuidanceOffsets tiltedUp(const GuidanceOffsets& direction, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    return {direction.forward * cosine - direction.verticalOffset * sine, direction.horizontalOffset,
            direction.verticalOffset * cosine + direction.forward * sine};
}

} // namespace QDX::Calculations
