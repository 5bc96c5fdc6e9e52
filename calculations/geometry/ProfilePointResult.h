#pragma once

#include "calculations/geometry/Point2D.h"

namespace QDX::Calculations
{

/// Where a point lies against a profile, in metres.
struct ProfilePointResult
{
    constexpr ProfilePointResult() = default;
    constexpr ProfilePointResult(const Point2D& foot, double signedDistance, double developedLength)
        : point(foot), distance(signedDistance), derolment(developedLength)
    {
    }

    Point2D point;          ///< The foot on the profile.
    double distance = 0.0;  ///< From the foot, signed as ThProfileCalculator says.
    double derolment = 0.0; ///< The developed length along the profile to the foot.
};

} // namespace QDX::Calculations
