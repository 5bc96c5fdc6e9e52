#pragma once

#include "platform/base/Angles.h"

namespace QDXApplications
{

/// The zenith angles under the instrument, where its own base blocks the beam. The limits themselves are free.
struct BlindZone
{
    static constexpr double kLower = GeoMath::ConvertAngleToRadians(162);
    static constexpr double kUpper = GeoMath::ConvertAngleToRadians(238);

    static constexpr bool contains(double zenithAngle) { return kLower < zenithAngle && zenithAngle < kUpper; }
};

} // namespace QDXApplications
