#pragma once

#include "calculations/geometry/Point2D.h"

namespace QDX::Calculations
{

/// One step of a Path: a straight or an arc from the path's last point to this one.
class PathSegment
{
public:
    /// A positive radius turns clockwise; 0 is a straight.
    PathSegment(double x, double y, double radius = 0.0) : m_point(x, y), m_radius(radius) {}

    Point2D point() const { return m_point; }
    double radius() const { return m_radius; }
    bool isArc() const { return m_radius != 0.0; }

private:
    Point2D m_point;
    double m_radius;
};

} // namespace QDX::Calculations
