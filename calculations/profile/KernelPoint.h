/*
 * Converts points between Point2D and the geometry kernel's CPoint2 field by field, without
 * scaling or range checks.
 */
#pragma once

#include "calculations/geometry/Point2D.h"
#include "calculations/kernel/Point2.h"

namespace QDX::Calculations
{

inline CPoint2 toKernel(const Point2D& point)
{
    return {point.x, point.y};
}

inline Point2D fromKernel(const CPoint2& point)
{
    return {point.x, point.y};
}

} // namespace QDX::Calculations
