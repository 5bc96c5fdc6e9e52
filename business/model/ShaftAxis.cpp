/*
 * Builds the shaft's definition from its alignment. The factory takes the start stationing last,
 * the alignment's constructor first, and with all values doubles a mix-up would still compile.
 */
#include "business/model/ShaftAxis.h"

#include "calculations/axis/AxisDefinitionFactory.h"

namespace QDXApplicationsBusiness
{

std::shared_ptr<QDX::Calculations::AxisDefinition> ShaftAxis::axisDefinition() const
{
    const ShaftAlignment& shaft = *m_shaftAlignment;
    return QDX::Calculations::AxisDefinitionFactory::createShaftAxis(
        shaft.startEast(), shaft.startNorth(), shaft.startHeight(), shaft.endHeight(), shaft.startStationing());
}

} // namespace QDXApplicationsBusiness
