#pragma once

#include "calculations/geometry/Point2D.h"

#include <utility>
#include <vector>

namespace QDX::Calculations
{

/// Points of the cross-section in order: what a Polygon and a Polyline have in common.
class PointSequence
{
public:
    PointSequence() = default;
    explicit PointSequence(std::vector<Point2D> points) : m_points(std::move(points)) {}

    const std::vector<Point2D>& points() const& { return m_points; }
    std::vector<Point2D> points() && { return std::move(m_points); }

private:
    std::vector<Point2D> m_points;
};

} // namespace QDX::Calculations
