#include "business/calculators/TalveroCalculatorHelper.h"

#include "business/calculators/Attempt.h"
#include "business/model/TheoreticalProfile.h"
#include "calculations/profile/ThProfileCalculator.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisPoint;
using QDX::Calculations::Point2D;

namespace
{

std::shared_ptr<const TheoreticalProfile> require(std::shared_ptr<const TheoreticalProfile> profile)
{
    if (!profile)
        throw std::runtime_error("thprof not defined at stng");
    return profile;
}

/// Metres. Far beyond any point an instrument measures, and far short of where the profile calculator goes wrong. The
/// millimetre is not what sets it: a double holds that up to about 9e12 m. But from about 1e16 m on, the rounding of an
/// offset outgrows the profile itself, so that a point far outside it comes out inside, and from about 1e154 m on the
/// squares of the offsets overflow and the distance comes out as 0.
constexpr double kFarthest = 1e9;

/// The profile calculator answers zeros for a point that is not a number, which would pass for a point on the design
/// line. Neither that nor an offset that is not a number may give a result.
void requireFinite(std::initializer_list<double> values)
{
    if (!std::ranges::all_of(values, [](double value) { return std::isfinite(value); }))
        throw std::runtime_error("point not finite");
}

Point2D inProfilePlane(const AxisPoint& point)
{
    const std::initializer_list<double> coordinates{point.stationing, point.horizontalOffset, point.verticalOffset};
    requireFinite(coordinates);
    if (std::ranges::any_of(coordinates, [](double value) { return std::abs(value) > kFarthest; }))
        throw std::runtime_error("point out of range");
    return {point.horizontalOffset, point.verticalOffset};
}

} // namespace

ProfileCalculationResults TalveroCalculatorHelper::calculateToProfile(const AxisPoint& point) const
{
    const Point2D inPlane = inProfilePlane(point);
    const auto profile = require(profileAt(point.stationing));
    const auto result = profile->profileCalculator()->calculateProfilePoint(inPlane);
    return {result.distance, result.derolment, profile->name()};
}

bool TalveroCalculatorHelper::tryCalculateToProfile(const AxisPoint& point, ProfileCalculationResults& result) const
{
    return attempt(result, [&] { return calculateToProfile(point); });
}

AxisPoint TalveroCalculatorHelper::applyRadialOffset(const AxisPoint& point, double offset) const
{
    const Point2D inPlane = inProfilePlane(point);
    requireFinite({offset});
    const auto profile = require(profileAt(point.stationing));
    // However far a correction moves the point, it stays a point: refusing a large one would leave the caller with
    // the reflector in place of the rock. What lies absurdly far gets no profile figures later.
    const Point2D moved = profile->profileCalculator()->applyRadialOffset(inPlane, offset);
    requireFinite({moved.x, moved.y});
    return {point.stationing, moved.x, moved.y};
}

bool TalveroCalculatorHelper::tryApplyRadialOffset(const AxisPoint& point, double offset, AxisPoint& result) const
{
    return attempt(result, [&] { return applyRadialOffset(point, offset); });
}

} // namespace QDXApplicationsBusiness
