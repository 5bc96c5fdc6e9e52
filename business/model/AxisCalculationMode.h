#pragma once

namespace QDXApplicationsBusiness
{

/// How the profile plane stands on the axis.
enum class AxisCalculationMode
{
    AlwaysVertical = 0,
    TiltingWithLongitudinalSlope = 1,
};

} // namespace QDXApplicationsBusiness
