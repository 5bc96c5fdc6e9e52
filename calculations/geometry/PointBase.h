/*
 * Gives a point type its arithmetic when it derives from PointBase of itself. The operators are
 * friends that unpack the point by structured binding, so its three members may have any names.
 * Subtraction and negation come down to addition and scaling, and the compound operators to the
 * binary ones.
 */
#pragma once

#include <cmath>
#include <limits>

namespace QDX::Calculations
{

/// Vector arithmetic, component by component, for a point whose only data are three public doubles.
template <class Point>
class PointBase
{
public:
    // The braces call Point's constructor, which must take the values in the order in which the
    // members are declared.
    friend constexpr Point operator+(const Point& left, const Point& right)
    {
        const auto& [a, b, c] = left;
        const auto& [x, y, z] = right;
        return {a + x, b + y, c + z};
    }

    friend constexpr Point operator*(const Point& point, double factor)
    {
        const auto& [a, b, c] = point;
        return {a * factor, b * factor, c * factor};
    }

    // A divisor of 0 is not caught and leaves infinite or NaN components.
    friend constexpr Point operator/(const Point& point, double divisor)
    {
        const auto& [a, b, c] = point;
        return {a / divisor, b / divisor, c / divisor};
    }

    friend constexpr double dot(const Point& left, const Point& right)
    {
        const auto& [a, b, c] = left;
        const auto& [x, y, z] = right;
        return a * x + b * y + c * z;
    }

    /// Exact: there is no tolerance.
    friend constexpr bool operator==(const Point& left, const Point& right)
    {
        const auto& [a, b, c] = left;
        const auto& [x, y, z] = right;
        return a == x && b == y && c == z;
    }

    friend constexpr Point operator-(const Point& point) { return point * -1.0; }
    friend constexpr Point operator-(const Point& left, const Point& right) { return left + -right; }
    // The sum is complete before it is assigned, so point += point doubles the point.
    friend constexpr Point& operator+=(Point& point, const Point& other) { return point = point + other; }
    friend constexpr Point& operator-=(Point& point, const Point& other) { return point = point - other; }
    friend constexpr Point& operator*=(Point& point, double factor) { return point = point * factor; }
    friend constexpr Point& operator/=(Point& point, double divisor) { return point = point / divisor; }

    double length() const
    {
        const auto& [a, b, c] = static_cast<const Point&>(*this);
        return std::sqrt(a * a + b * b + c * c);
    }

    // Two such points compare equal, but their difference is NaN.
    static constexpr Point infinity()
    {
        constexpr double kInfinity = std::numeric_limits<double>::infinity();
        return {kInfinity, kInfinity, kInfinity};
    }
};

} // namespace QDX::Calculations
