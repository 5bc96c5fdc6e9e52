#pragma once

#include "business/Export.h"
#include "business/calculators/CalculatorHelperBase.h"
#include "business/model/AxisCalculationMode.h"

#include <memory>

namespace QDXApplicationsBusiness
{

class ConstructionStage;
class TheoreticalProfile;

/// Conversions in the profile plane of a construction stage: turned by its transverse slope, and tilted with the
/// gradient when the mode says so.
class QDX_BUSINESS_EXPORT StageCalculatorHelper : public CalculatorHelperBase
{
public:
    StageCalculatorHelper(const std::shared_ptr<ConstructionStage>& stage, AxisCalculationMode mode);

    AxisCalculationMode calcuationMode() const { return m_mode; }
    void calcuationMode(AxisCalculationMode mode) { m_mode = mode; }

    AxisPoint calculateToAxis(const ENHPoint& point) const override;
    ENHPoint calculateToAbsolute(const AxisPoint& point) const override;

protected:
    static constexpr bool kWithTransverseSlope = true;

    bool is3dMode() const { return m_mode == AxisCalculationMode::TiltingWithLongitudinalSlope; }

    /// The design profile to measure against, or an empty pointer.
    std::shared_ptr<const TheoreticalProfile> profileAt(double stationing) const;

private:
    std::shared_ptr<ConstructionStage> m_stage;
    AxisCalculationMode m_mode;
};

} // namespace QDXApplicationsBusiness
