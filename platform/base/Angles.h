#pragma once

#include "platform/Export.h"

#include <numbers>

namespace GeoMath
{

constexpr double kGonPerHalfCircle = 200.0;

/// From gon.
constexpr double ConvertAngleToRadians(double gon)
{
    return gon / kGonPerHalfCircle * std::numbers::pi;
}

constexpr double ConvertAngleToGon(double radians)
{
    return radians / std::numbers::pi * kGonPerHalfCircle;
}

} // namespace GeoMath

namespace Math
{

constexpr double kHalfCircle = std::numbers::pi;
constexpr double kQuarterCircle = kHalfCircle / 2.0;
constexpr double kFullCircle = 2.0 * kHalfCircle;

/// Brings a value into [lower, upper) by whole periods. Fails, and leaves it alone, if it is not finite or the range
/// is empty.
QDX_PLATFORM_EXPORT bool WrapToRange(double& value, double lower, double upper);

/// An angle brought into [0, 2 pi).
QDX_PLATFORM_EXPORT double WrapAngle(double radians);

} // namespace Math
