#include "business/calculators/TalveroCalculatorHelper.h"

#include "business/calculators/Attempt.h"
#include "business/model/TheoreticalProfile.h"
#include "calculations/profile/ThProfileCalculator.h"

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

Point2D inProfilePlane(const AxisPoint& point)
{
    return {point.horizontalOffset, point.verticalOffset};
}

} // namespace

ProfileCalculationResults TalveroCalculatorHelper::calculateToProfile(const AxisPoint& point) const
{
    const auto profile = require(profileAt(point.stationing));
    const auto result = profile->profileCalculator()->calculateProfilePoint(inProfilePlane(point));
    return {result.distance, result.derolment, profile->name()};
}

bool TalveroCalculatorHelper::tryCalculateToProfile(const AxisPoint& point, ProfileCalculationResults& result) const
{
    return attempt(result, [&] { return calculateToProfile(point); });
}

AxisPoint TalveroCalculatorHelper::applyRadialOffset(const AxisPoint& point, double offset) const
{
    const auto profile = require(profileAt(point.stationing));
    const Point2D moved = profile->profileCalculator()->applyRadialOffset(inProfilePlane(point), offset);
    return {point.stationing, moved.x, moved.y};
}

bool TalveroCalculatorHelper::tryApplyRadialOffset(const AxisPoint& point, double offset, AxisPoint& result) const
{
    return attempt(result, [&] { return applyRadialOffset(point, offset); });
}

} // namespace QDXApplicationsBusiness
