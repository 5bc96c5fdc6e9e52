/*
 * Makes measured profiles for tests: pointsOnCircle gives ideal points, and measured puts these or
 * any other points into a profile in the order given.
 */
#pragma once

#include "calculations/geometry/Point2D.h"
#include "calculations/profile/MeasuredProfile.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace QDX::Testing
{

/// Points at equal angles round a circle, anticlockwise from its right.
inline std::vector<Calculations::Point2D> pointsOnCircle(const Calculations::Point2D& centre, double radius, int count)
{
    std::vector<Calculations::Point2D> points;
    for (int i = 0; i < count; ++i)
    {
        // The product is a double before the division, so i / count is not cut to an integer. A
        // count of 4 gives 0, a quarter, a half and three quarters of a turn; the first point is
        // not repeated at the end.
        const double angle = 2.0 * std::numbers::pi * i / count;
        points.push_back(centre + Calculations::Point2D(std::cos(angle), std::sin(angle)) * radius);
    }
    return points;
}

inline std::shared_ptr<const Calculations::MeasuredProfile> measured(const std::vector<Calculations::Point2D>& points)
{
    auto profile = std::make_shared<Calculations::MeasuredProfile>();
    for (const Calculations::Point2D& point : points)
        profile->addPoint(point);
    return profile;
}

} // namespace QDX::Testing
