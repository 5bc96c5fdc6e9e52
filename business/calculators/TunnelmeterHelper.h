#pragma once

#include "business/Export.h"
#include "business/calculators/StationingCalculationMode.h"

#include <memory>

namespace QDX::Calculations
{
class AxisCalculator;
class AxisDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

/// Converts between the heading stationing that is stored and the value the surveyor sees and enters.
///
/// A value that cannot be converted comes back unchanged. Only a mode outside its enumeration throws.
class QDX_BUSINESS_EXPORT TunnelmeterHelper
{
public:
    TunnelmeterHelper(const std::shared_ptr<const QDX::Calculations::AxisDefinition>& definition,
                      StationingCalculationMode mode);

    StationingCalculationMode calculationMode() const { return m_mode; }
    void setStationingCalculationMode(StationingCalculationMode mode) { m_mode = mode; }
    bool is3dTunnelMeterUsed() const { return m_mode == StationingCalculationMode::Tunnelmeter3d; }

    double displayStngValue(double stationing) const;
    double internalStngValue(double displayed) const;

private:
    bool needsConversion() const;
    double headingStationingToTunnelmeter3d(double stationing) const;
    double tunnelmeter3dToHeadingStationing(double tunnelmeter) const;

    StationingCalculationMode m_mode;
    std::shared_ptr<const QDX::Calculations::AxisCalculator> m_calculator;
};

} // namespace QDXApplicationsBusiness
