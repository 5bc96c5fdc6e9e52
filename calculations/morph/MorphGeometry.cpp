/*
 * Supplies the plane geometry of segments and profiles: angles, directed lines and where these
 * meet other lines or circles. The free functions keep no state, and a missing intersection is an
 * empty optional.
 */
#include "calculations/morph/MorphGeometry.h"

#include "calculations/geometry/Utilities.h"
#include "calculations/morph/MorphLimits.h"

#include <algorithm>
#include <cmath>

namespace QDX::Calculations::Morph
{

bool agreeWithin(const Point2D& a, const Point2D& b, double tolerance)
{
    return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance;
}

double polarAngle(const Point2D& direction)
{
    return Utilities::getAngleAsZeroToTwoPi(std::atan2(direction.y, direction.x));
}

double ccwDifference(double from, double to)
{
    // Taking the reverse turn from a full one puts equal angles 2 pi apart, not 0. From 0 to pi/2
    // the reverse is 3 pi/2, which leaves pi/2.
    return kFullTurn - Utilities::getAngleAsZeroToTwoPi(from - to);
}

double turnBetween(const Point2D& from, const Point2D& to)
{
    return std::atan2(crossProduct(from, to), dot(from, to));
}

Point2D rotated(const Point2D& v, double angle)
{
    return v * std::cos(angle) - rightNormal(v) * std::sin(angle);
}

Line lineThrough(const Point2D& from, const Point2D& to)
{
    const double length = (to - from).length();
    // A zero direction avoids dividing by zero, and intersectLines then finds no intersection for
    // it.
    return {from, length > 0 ? (to - from) / length : Point2D()};
}

Line rayFrom(const Point2D& origin, double angle)
{
    return {origin, {std::cos(angle), std::sin(angle)}};
}

std::optional<Point2D> intersectLines(const Line& a, const Line& b)
{
    const double determinant = crossProduct(a.direction, b.direction);
    if (std::abs(determinant) < kTiny)
        return std::nullopt;
    return a.pointAt(crossProduct(b.origin - a.origin, b.direction) / determinant);
}

std::optional<std::array<Point2D, 2>> intersectLineCircle(const Line& line, const Point2D& centre, double radius)
{
    const double distance = line.distanceTo(centre);
    // Factored, r^2 - d^2 keeps its digits near a tangent, and the sign of the radius does not
    // matter. Radius 5 at distance 3 gives 2 * 8 = 16, so half the chord is 4.
    const double squaredHalfChord = (radius - distance) * (radius + distance);
    if (squaredHalfChord < 0)
        return std::nullopt;

    const double foot = line.distanceAlong(centre);
    const double halfChord = std::sqrt(squaredHalfChord);
    return std::array{line.pointAt(foot - halfChord), line.pointAt(foot + halfChord)};
}

void Box::add(const Point2D& point)
{
    min = {std::min(min.x, point.x), std::min(min.y, point.y)};
    max = {std::max(max.x, point.x), std::max(max.y, point.y)};
}

} // namespace QDX::Calculations::Morph
