/*
 * Lets GoogleTest print points and match them by straight-line distance, so a failure shows
 * coordinates and a NaN coordinate does not match.
 */
#pragma once

#include "calculations/geometry/Point2D.h"

#include <gmock/gmock.h>

#include <ostream>

namespace QDX::Calculations
{

inline void PrintTo(const Point2D& point, std::ostream* out)
{
    *out << '(' << point.x << ", " << point.y << ')';
}

MATCHER_P3(IsNear, x, y, tolerance, "")
{
    return (arg - Point2D(x, y)).length() <= tolerance;
}

inline auto IsAt(double x, double y)
{
    return IsNear(x, y, 1e-6);
}

} // namespace QDX::Calculations
