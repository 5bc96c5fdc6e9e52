/*
 * Matchers for points on the axis and in the grid that allow for a small tolerance.
 */
#pragma once

#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/ENHPoint.h"

#include <gmock/gmock.h>

namespace QDX::Calculations
{

inline constexpr double kHundredthOfMillimetre = 1e-5;

inline auto IsAt(const AxisPoint& expected, double tolerance = kHundredthOfMillimetre)
{
    using namespace testing;
    // Each coordinate is held to the tolerance by itself, and a failure names the one that is off.
    return AllOf(Field("stationing", &AxisPoint::stationing, DoubleNear(expected.stationing, tolerance)),
                 Field("right", &AxisPoint::horizontalOffset, DoubleNear(expected.horizontalOffset, tolerance)),
                 Field("up", &AxisPoint::verticalOffset, DoubleNear(expected.verticalOffset, tolerance)));
}

inline auto IsAtGrid(const ENHPoint& expected, double tolerance = kHundredthOfMillimetre)
{
    // Captured by copy, since the matcher may outlive the point it was made from.
    const auto distance = [expected](const ENHPoint& point) { return (point - expected).length(); };
    return testing::ResultOf("distance from the expected point", distance, testing::Le(tolerance));
}

} // namespace QDX::Calculations
