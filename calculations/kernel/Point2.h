#pragma once

#include "calculations/kernel/Angle.h"

namespace QDX
{

/// A point or vector in metres: east and north in plan, right and up in a cross-section.
struct CPoint2
{
    double x = 0.0;
    double y = 0.0;

    constexpr CPoint2() = default;
    constexpr CPoint2(double xValue, double yValue) : x(xValue), y(yValue) {}

    /// The unit vector with that azimuth.
    static CPoint2 towards(double azimuth) { return {std::sin(azimuth), std::cos(azimuth)}; }

    CPoint2 operator+(const CPoint2& other) const { return {x + other.x, y + other.y}; }
    CPoint2 operator-(const CPoint2& other) const { return {x - other.x, y - other.y}; }
    CPoint2 operator*(double factor) const { return {x * factor, y * factor}; }
    CPoint2 operator/(double divisor) const { return {x / divisor, y / divisor}; }
    CPoint2& operator+=(const CPoint2& other) { return *this = *this + other; }
    bool operator==(const CPoint2&) const = default;

    double dot(const CPoint2& other) const { return x * other.x + y * other.y; }
    /// Positive when `other` points to the left of this vector.
    double cross(const CPoint2& other) const { return x * other.y - y * other.x; }
    double squaredLength() const { return dot(*this); }
    double length() const { return hypotenuse(x, y); }
    bool isFinite() const { return allFinite(x, y); }

    /// The zero vector stays as it is.
    CPoint2 unitVector() const
    {
        const double size = length();
        return size == 0.0 ? *this : *this / size;
    }

    CPoint2 leftNormal() const { return {-y, x}; }
    CPoint2 rightNormal() const { return {y, -x}; }

    /// Clockwise from +y; 0 for the zero vector.
    CAngle azimuth() const { return x == 0.0 && y == 0.0 ? CAngle() : CAngle(std::atan2(x, y)); }

    /// Anticlockwise, in radians.
    void rotate(double angle) { *this = *this * std::cos(angle) + leftNormal() * std::sin(angle); }

    CPoint2 plusRotated(CPoint2 vector, double angle) const
    {
        vector.rotate(angle);
        return *this + vector;
    }
};

} // namespace QDX
