#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/Point2D.h"
#include "calculations/geometry/ProfilePointResult.h"

#include <vector>

namespace QDX::Calculations
{

/// Locates points of the cross-section on a profile.
class QDX_CALCULATIONS_EXPORT IProfileCalculator
{
public:
    virtual ~IProfileCalculator() = default;

    /// The nearest point of the profile, the distance from it (positive outside, which is overbreak) and its
    /// derolment. All zeros when the profile is empty or the point is not finite.
    virtual ProfilePointResult calculateProfilePoint(const Point2D& point) const = 0;

    /// One result for each point, in the same order.
    virtual std::vector<ProfilePointResult> calculateProfilePoints(const std::vector<Point2D>& points) const = 0;
};

} // namespace QDX::Calculations
