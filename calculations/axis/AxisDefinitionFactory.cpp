/*
 * Sets the type on a fresh, empty definition and, for a shaft, adds its elements afterwards, so
 * the add operations already meet the right type.
 */
#include "calculations/axis/AxisDefinitionFactory.h"

#include <cmath>

namespace QDX::Calculations
{

std::unique_ptr<AxisDefinition> AxisDefinitionFactory::createHoralVeralAxis()
{
    std::unique_ptr<AxisDefinition> axis(new AxisDefinition);
    axis->m_type = AxisDefinition::Type::HoralVeral;
    return axis;
}

std::unique_ptr<AxisDefinition> AxisDefinitionFactory::createShaftAxis(double east, double north, double startHeight,
                                                                       double endHeight, double startStationing)
{
    std::unique_ptr<AxisDefinition> axis(new AxisDefinition);
    axis->m_type = AxisDefinition::Type::Shaft;

    // The sign is dropped so that stationing grows downwards as well as upwards: heights 100 and
    // 80 from stationing 5 give points at 5 and 25.
    const double depth = std::abs(endHeight - startHeight);
    axis->addHoralSegmentStraight(startStationing, east, north, 0.0, depth);
    axis->addVeralPointKink(startStationing, startHeight);
    axis->addVeralPointKink(startStationing + depth, endHeight);
    return axis;
}

} // namespace QDX::Calculations
