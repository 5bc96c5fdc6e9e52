#include "calculations/profile/ProfileFilter.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace QDX::Calculations
{
namespace
{

/// Where the cross-section ends on a side that has no filter, in metres.
constexpr double kOpenSide = 1000.0;
/// Well beyond the open sides. A wedge that ended inside them would leave a ring, and the cut that opens a ring would
/// run through the profile.
constexpr double kWedgeReach = 10.0 * kOpenSide;
constexpr double kHalfTurnTolerance = 1e-9;

Path polygonThrough(std::initializer_list<Point2D> corners)
{
    Path polygon;
    for (const Point2D& corner : corners)
        polygon.addSegment({corner.x, corner.y});
    polygon.close(/*clean=*/true);
    return polygon;
}

/// Positive clockwise. Half a turn has no smaller side, and runs the way it was given.
double sweepOf(const ProfileFilter::Wedge& wedge)
{
    const double given = wedge.toAngle - wedge.fromAngle;
    const double smaller = std::remainder(given, 2.0 * std::numbers::pi);
    return std::abs(smaller) > std::numbers::pi - kHalfTurnTolerance ? std::copysign(smaller, given) : smaller;
}

Path outlineOf(const ProfileFilter::Wedge& wedge)
{
    const auto towards = [&](double angle)
    { return wedge.centre + Point2D(std::sin(angle), std::cos(angle)) * kWedgeReach; };

    // Without the middle corner a wide wedge would be too flat to reach the rock.
    const double middle = wedge.fromAngle + sweepOf(wedge) / 2.0;
    return polygonThrough({wedge.centre, towards(wedge.fromAngle), towards(middle), towards(wedge.toAngle)});
}

} // namespace

bool ProfileFilter::isSet() const
{
    return above || below || leftOf || rightOf || !wedges.empty();
}

Pathes ProfileFilter::remainingArea() const
{
    const double top = above.value_or(kOpenSide);
    const double bottom = below.value_or(-kOpenSide);
    const double left = leftOf.value_or(-kOpenSide);
    const double right = rightOf.value_or(kOpenSide);
    if (top < bottom || right < left)
        return {};

    // One wedge at a time: taken together, two would cancel where they overlap.
    Pathes area(polygonThrough({{left, top}, {right, top}, {right, bottom}, {left, bottom}}));
    for (const Wedge& wedge : wedges)
        area = Pathes::without(area, Pathes(outlineOf(wedge)));
    return area;
}

Pathes ProfileFilter::remainderOf(const Pathes& regions) const
{
    return isSet() ? Pathes::within(regions, remainingArea()) : regions;
}

std::vector<Point2D> ProfileFilter::remainderOf(std::vector<Point2D> points) const
{
    if (isSet())
        std::erase_if(points, [area = remainingArea()](const Point2D& point) { return !area.pointWithin(point); });
    return points;
}

} // namespace QDX::Calculations
