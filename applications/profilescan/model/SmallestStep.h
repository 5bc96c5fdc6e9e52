#pragma once

#include "platform/base/Angles.h"

namespace QDXApplications
{

/// Anything less shows as zero in its field, and would never bring a scan to its end. Metres and radians.
struct SmallestStep
{
    static constexpr double kDistance = 0.0005;
    static constexpr double kAngle = GeoMath::ConvertAngleToRadians(0.00005);
};

} // namespace QDXApplications
