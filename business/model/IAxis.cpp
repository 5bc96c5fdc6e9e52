/*
 * Asks the definition that the concrete axis builds, so derived classes need no range code of
 * their own.
 */
#include "business/model/IAxis.h"

#include "calculations/axis/AxisDefinition.h"

namespace QDXApplicationsBusiness
{

double IAxis::definedRangeStart() const
{
    return axisDefinition()->minimumStng2d();
}

double IAxis::definedRangeEnd() const
{
    return axisDefinition()->maximumStng2d();
}

} // namespace QDXApplicationsBusiness
