#pragma once

#include <cmath>

namespace QDX::Calculations
{

/// A point of the cross-section in metres from the axis: x to the right when looking towards increasing stationing, y
/// up.
struct Point2D
{
    constexpr Point2D() = default;
    constexpr Point2D(double right, double up) : x(right), y(up) {}

    constexpr Point2D operator+(const Point2D& other) const { return {x + other.x, y + other.y}; }
    constexpr Point2D operator-(const Point2D& other) const { return {x - other.x, y - other.y}; }
    constexpr Point2D operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point2D operator/(double divisor) const { return {x / divisor, y / divisor}; }
    double length() const { return std::sqrt(x * x + y * y); }

    double x = 0.0;
    double y = 0.0;
};

} // namespace QDX::Calculations
