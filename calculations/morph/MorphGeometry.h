#pragma once

#include "calculations/geometry/Point2D.h"

#include <array>
#include <limits>
#include <optional>

namespace QDX::Calculations::Morph
{

constexpr double dot(const Point2D& u, const Point2D& v)
{
    return u.x * v.x + u.y * v.y;
}

/// Positive when v points to the left of u.
constexpr double crossProduct(const Point2D& u, const Point2D& v)
{
    return u.x * v.y - u.y * v.x;
}

constexpr Point2D rightNormal(const Point2D& v)
{
    return {v.y, -v.x};
}

constexpr double squaredDistance(const Point2D& a, const Point2D& b)
{
    return dot(b - a, b - a);
}

constexpr Point2D interpolate(const Point2D& from, const Point2D& to, double fraction)
{
    return from + (to - from) * fraction;
}

/// Whether the points differ by less than the tolerance in x and in y.
bool agreeWithin(const Point2D& a, const Point2D& b, double tolerance);

/// Anticlockwise from the x axis, in [0, 2 pi).
double polarAngle(const Point2D& direction);

/// The anticlockwise turn from one angle to the other, in (0, 2 pi]: equal angles are a full turn apart.
double ccwDifference(double from, double to);

/// The shorter turn from one direction to the other, anticlockwise positive.
double turnBetween(const Point2D& from, const Point2D& to);

/// Anticlockwise by the angle.
Point2D rotated(const Point2D& v, double angle);

/// A directed line. Where it serves as a ray, it starts at its origin.
struct Line
{
    Point2D origin;
    Point2D direction; ///< of length 1

    /// Positive to the right.
    double distanceTo(const Point2D& point) const { return crossProduct(point - origin, direction); }
    double distanceAlong(const Point2D& point) const { return dot(point - origin, direction); }
    Point2D pointAt(double distance) const { return origin + direction * distance; }
};

/// Has no direction when the points coincide.
Line lineThrough(const Point2D& from, const Point2D& to);

Line rayFrom(const Point2D& origin, double angle);

/// Nothing when they are parallel.
std::optional<Point2D> intersectLines(const Line& a, const Line& b);

/// In the line's direction. A tangent gives its point twice.
std::optional<std::array<Point2D, 2>> intersectLineCircle(const Line& line, const Point2D& centre, double radius);

/// Upright; empty until a point is added.
struct Box
{
    static constexpr double kFar = std::numeric_limits<double>::infinity();

    Point2D min{kFar, kFar};
    Point2D max{-kFar, -kFar};

    void add(const Point2D& point);
    Point2D middle() const { return (min + max) / 2; }
    double width() const { return max.x - min.x; }
    double height() const { return max.y - min.y; }

    bool reaches(const Box& other, double gap) const
    {
        return min.x <= other.max.x + gap && other.min.x <= max.x + gap && min.y <= other.max.y + gap &&
               other.min.y <= max.y + gap;
    }
};

} // namespace QDX::Calculations::Morph
