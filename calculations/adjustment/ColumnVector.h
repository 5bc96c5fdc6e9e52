#pragma once

#include "calculations/geometry/ENHPoint.h"

#include <Eigen/Core>

namespace QDX::Calculations
{

/// The rows of a point written as a column.
struct Row
{
    static constexpr Eigen::Index kEast = 0;
    static constexpr Eigen::Index kNorth = 1;
    static constexpr Eigen::Index kHeight = 2;
};

inline Eigen::Vector3d toColumn(const ENHPoint& point)
{
    return {point.east, point.north, point.height};
}

inline ENHPoint toPoint(const Eigen::Vector3d& column)
{
    return {column[Row::kEast], column[Row::kNorth], column[Row::kHeight]};
}

} // namespace QDX::Calculations
