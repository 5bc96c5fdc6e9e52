/*
 * Joins a position in plan to a height, with the vector arithmetic for tangents and section axes
 * in space; `plan` hands the horizontal part back to the plane geometry of `CPoint2`.
 */
#pragma once

#include "calculations/kernel/Point2.h"

namespace QDX
{

/// A point or vector in metres: east, north and height.
struct CPoint3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr CPoint3() = default;
    constexpr CPoint3(double east, double north, double height) : x(east), y(north), z(height) {}
    constexpr CPoint3(const CPoint2& inPlan, double height) : x(inPlan.x), y(inPlan.y), z(height) {}

    void set(double east, double north, double height) { *this = {east, north, height}; }

    CPoint3 operator+(const CPoint3& other) const { return {x + other.x, y + other.y, z + other.z}; }
    CPoint3 operator-(const CPoint3& other) const { return {x - other.x, y - other.y, z - other.z}; }
    CPoint3 operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
    CPoint3& operator-=(const CPoint3& other) { return *this = *this - other; }

    double dot(const CPoint3& other) const { return x * other.x + y * other.y + z * other.z; }

    // Right-handed: east cross north gives up, (1, 0, 0) x (0, 1, 0) = (0, 0, 1). Swapping the
    // operands reverses the result, and parallel vectors give zero.
    CPoint3 cross(const CPoint3& other) const
    {
        return {y * other.z - z * other.y, z * other.x - x * other.z, x * other.y - y * other.x};
    }

    double length() const { return std::sqrt(dot(*this)); }
    bool isFinite() const { return allFinite(x, y, z); }
    CPoint2 plan() const { return {x, y}; }
    // Reads the plan part alone, so an exactly plumb vector gives 0 whatever its height.
    CAngle horizontalAzimuth() const { return plan().azimuth(); }
};

} // namespace QDX
