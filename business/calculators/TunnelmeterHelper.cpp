/*
 * Translates stationings between the stored and the displayed form. Both public methods first ask
 * needsConversion, which also rejects a bad mode, and hand the value back untouched in heading
 * mode.
 */
#include "business/calculators/TunnelmeterHelper.h"

#include "calculations/axis/AxisCalculator.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

TunnelmeterHelper::TunnelmeterHelper(const std::shared_ptr<const QDX::Calculations::AxisDefinition>& definition,
                                     StationingCalculationMode mode)
    : m_mode(mode), m_calculator(std::make_shared<QDX::Calculations::AxisCalculator>(definition))
{
}

double TunnelmeterHelper::displayStngValue(double stationing) const
{
    return needsConversion() ? headingStationingToTunnelmeter3d(stationing) : stationing;
}

double TunnelmeterHelper::internalStngValue(double displayed) const
{
    return needsConversion() ? tunnelmeter3dToHeadingStationing(displayed) : displayed;
}

bool TunnelmeterHelper::needsConversion() const
{
    // Both tests hold only for a mode that is neither enumerator, such as a cast 7.
    // HeadingStationing passes and gives false, Tunnelmeter3d gives true.
    if (!is3dTunnelMeterUsed() && m_mode != StationingCalculationMode::HeadingStationing)
        throw std::runtime_error("invalid stationing mode");
    return is3dTunnelMeterUsed();
}

double TunnelmeterHelper::headingStationingToTunnelmeter3d(double stationing) const
{
    double tunnelmeter = 0.0;
    // When the calculator reports failure, 125.5 comes back as 125.5 and not as the 0.0 set above.
    return m_calculator->stationingToTunnelmeter(stationing, tunnelmeter) ? tunnelmeter : stationing;
}

double TunnelmeterHelper::tunnelmeter3dToHeadingStationing(double tunnelmeter) const
{
    double stationing = 0.0;
    return m_calculator->tunnelmeterToStationing(tunnelmeter, stationing) ? stationing : tunnelmeter;
}

} // namespace QDXApplicationsBusiness
