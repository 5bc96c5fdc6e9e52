/*
 * Converts points between absolute and axis coordinates through the inherited calculator, with the
 * transverse slope applied in both directions and the tilt taken from the mode at each call. A
 * failed conversion throws, so a half-filled result does not get out.
 */
#include "business/calculators/StageCalculatorHelper.h"

#include "business/model/ConstructionStage.h"
#include "calculations/axis/AxisCalculator.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;

// The stage is dereferenced for the base class before anything is stored, so it must not be null.
StageCalculatorHelper::StageCalculatorHelper(const std::shared_ptr<ConstructionStage>& stage, AxisCalculationMode mode)
    : CalculatorHelperBase(stage->axisDefinition()), m_stage(stage), m_mode(mode)
{
}

AxisPoint StageCalculatorHelper::calculateToAxis(const ENHPoint& point) const
{
    AxisPoint result;
    if (!calculator().enhPointToAxisPoint(point, result, is3dMode(), kWithTransverseSlope))
        throw std::runtime_error("absCoordsToAxisCoords failed");
    return result;
}

ENHPoint StageCalculatorHelper::calculateToAbsolute(const AxisPoint& point) const
{
    ENHPoint result;
    if (!calculator().axisPointToEnhPoint(point, result, is3dMode(), kWithTransverseSlope))
        throw std::runtime_error("axisCoordsToAbsCoords failed");
    return result;
}

// No profile and a profile without a contour look alike to the caller.
std::shared_ptr<const TheoreticalProfile> StageCalculatorHelper::profileAt(double stationing) const
{
    const auto profile = m_stage->theoreticalProfileAtHeadingStationing(stationing);
    // Without a contour every distance is zero, which would pass for a perfect excavation.
    return profile && profile->hasContour() ? profile : nullptr;
}

} // namespace QDXApplicationsBusiness
