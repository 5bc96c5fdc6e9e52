/*
 * Moves points between grid coordinates and stationing with two offsets along a straight line.
 * Both conversions rest on the same frame of unit vectors, and the way to the axis ends by calling
 * the way to the grid, so that their results agree. Plumb lines have no azimuth and are handled
 * apart throughout.
 */
#include "applications/framework/geometry/ReferenceLine.h"

namespace QDXApplications
{

using QDX::Calculations::ENHPoint;

namespace
{

bool isNegligible(double length)
{
    return std::abs(length) < kNegligibleLength;
}

double zeroIfNegligible(double length)
{
    return isNegligible(length) ? 0.0 : length;
}

bool isPlumb(const ENHPoint& direction)
{
    return isNegligible(direction.east) && isNegligible(direction.north);
}

/// The rise for each metre along a plumb line.
double plumbSign(const ENHPoint& direction)
{
    return direction.height < 0.0 ? -1.0 : 1.0;
}

} // namespace

double pointAtDistanceTowards(const ENHPoint& from, const ENHPoint& to, double distance, ENHPoint& point)
{
    const ENHPoint direction = to - from;
    point = from;
    if (isPlumb(direction))
    {
        // When the two points coincide there is no direction to follow, and the point stays at
        // `from`.
        if (!isNegligible(direction.height))
            point.height += plumbSign(direction) * distance;
        return 0.0;
    }
    // From (0, 0, 0) towards (3, 4, 0) the length is 5, so a distance of 10 gives (6, 8, 0),
    // beyond `to`.
    point += direction / direction.length() * zeroIfNegligible(distance);
    return direction.azimuthAngle();
}

void lineFrame(double azimuth, const ENHPoint& direction, double length, ENHPoint& across, ENHPoint& normal)
{
    // Avoids dividing by a length near zero; the line then counts as level and heading north.
    const ENHPoint forward = isNegligible(length) ? ENHPoint(0.0, 1.0, 0.0) : direction / length;
    // For a level line to the north, azimuth 0, across is (1, 0, 0), east, and the normal is (0,
    // 0, 1), straight up.
    across = {std::cos(azimuth), -std::sin(azimuth), 0.0};
    // The cross product of across and forward.
    normal = {across.north * forward.height, -across.east * forward.height,
              across.east * forward.north - across.north * forward.east};
}

CAxisPoint calculateToAbsoluteOnLine(const CAxisPoint& a, const CAxisPoint& b, double stationing,
                                     double horizontalOffset, double verticalOffset)
{
    CAxisPoint result;
    result.stationing = stationing;
    result.radius = a.radius;
    result.longitudinalSlope = a.longitudinalSlope;
    result.transverseSlope = a.transverseSlope;

    ENHPoint foot;
    // Measured from A's stationing; that of B is not used.
    result.azimuth = pointAtDistanceTowards(a.gridPoint(), b.gridPoint(), stationing - a.stationing, foot);

    // Kept for a plumb line, where lineFrame would give a normal to the south if the line rises.
    ENHPoint across(1.0, 0.0, 0.0);
    ENHPoint normal(0.0, 1.0, 0.0);
    if (const ENHPoint direction = b.gridPoint() - a.gridPoint(); !isPlumb(direction))
        lineFrame(result.azimuth, direction, direction.length(), across, normal);
    result.setGridPoint(foot + across * horizontalOffset + normal * verticalOffset);
    return result;
}

CAxisPoint calculateToAxisOnLine(const CAxisPoint& a, const CAxisPoint& b, const ENHPoint& measured,
                                 double& horizontalOffset, double& verticalOffset)
{
    const ENHPoint direction = b.gridPoint() - a.gridPoint();
    const ENHPoint fromA = measured - a.gridPoint();
    double along = 0.0;
    if (isPlumb(direction))
    {
        // On a line falling from A, a point 2 m below A has height -2 and sign -1, which gives 2 m
        // along.
        along = plumbSign(direction) * fromA.height;
        horizontalOffset = fromA.east;
        verticalOffset = fromA.north;
    }
    else
    {
        ENHPoint across;
        ENHPoint normal;
        lineFrame(direction.azimuthAngle(), direction, direction.length(), across, normal);
        // The projection onto the line. With A at the origin, B at (0, 10, 0) and (2, 4, 1)
        // measured, this is 4, and the offsets are 2 and 1.
        along = dot(fromA, direction) / direction.length();
        horizontalOffset = zeroIfNegligible(dot(fromA, across));
        verticalOffset = zeroIfNegligible(dot(fromA, normal));
    }
    // Zero offsets give the foot itself; the measured offsets go back through the references.
    return calculateToAbsoluteOnLine(a, b, a.stationing + along, 0.0, 0.0);
}

} // namespace QDXApplications
