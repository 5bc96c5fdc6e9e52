#pragma once

#include "business/Export.h"
#include "business/calculators/CalculatorHelperBase.h"
#include "business/model/AxisCalculationMode.h"

namespace QDXApplicationsBusiness
{

/// Conversions on the bare axis of a heading: always in the vertical section, whatever the mode.
class QDX_BUSINESS_EXPORT AxisCalculatorHelper : public CalculatorHelperBase
{
public:
    AxisCalculatorHelper(const Definition& definition, AxisCalculationMode mode);

    AxisCalculationMode calculationMode() const { return m_mode; }

    AxisPoint calculateToAxis(const ENHPoint& point) const override;
    ENHPoint calculateToAbsolute(const AxisPoint& point) const override;

    double HeadingStationingToTunnelmeter3d(double stationing) const;
    double Tunnelmeter3dToHeadingStationing(double tunnelmeter) const;

    /// The slope is in radians, positive rising.
    bool tryLongSlopeAtStationing(double stationing, double& slope) const;

    /// From a plumb offset to one at right angles to an axis that slopes by that many radians, and back.
    static double normalizeVerticalOffset(double offset, double angle);
    static double denormalizeVerticalOffset(double offset, double angle);

private:
    AxisCalculationMode m_mode;
};

} // namespace QDXApplicationsBusiness
