/*
 * Lets test failures print a point's coordinates and compares points axis by axis, so the
 * tolerance bounds each coordinate rather than the distance between them.
 */
#pragma once

#include "calculations/kernel/Point2.h"

#include <gmock/gmock.h>

namespace QDX
{

inline void PrintTo(const CPoint2& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

inline auto IsNear(const CPoint2& expected, double tolerance = 1e-6)
{
    return testing::AllOf(testing::Field("x", &CPoint2::x, testing::DoubleNear(expected.x, tolerance)),
                          testing::Field("y", &CPoint2::y, testing::DoubleNear(expected.y, tolerance)));
}

} // namespace QDX
