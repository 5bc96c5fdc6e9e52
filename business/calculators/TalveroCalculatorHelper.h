#pragma once

#include "business/Export.h"
#include "business/calculators/ProfileCalculationResults.h"
#include "business/calculators/StageCalculatorHelper.h"

namespace QDXApplicationsBusiness
{

/// What profile scanning calculates: where a point lies against the design profile at its stationing. Fails where the
/// stage has no profile, and for a point or an offset that is not finite.
class QDX_BUSINESS_EXPORT TalveroCalculatorHelper : public StageCalculatorHelper
{
public:
    using StageCalculatorHelper::StageCalculatorHelper;

    /// Both throw, and their try forms return false, for a point that is not finite or lies beyond 1e9 m, and for an
    /// offset that is not finite.
    ProfileCalculationResults calculateToProfile(const AxisPoint& point) const;
    bool tryCalculateToProfile(const AxisPoint& point, ProfileCalculationResults& result) const;

    /// Moves the point at right angles to the profile, outwards for a positive offset. The stationing stays.
    AxisPoint applyRadialOffset(const AxisPoint& point, double offset) const;
    bool tryApplyRadialOffset(const AxisPoint& point, double offset, AxisPoint& result) const;
};

} // namespace QDXApplicationsBusiness
