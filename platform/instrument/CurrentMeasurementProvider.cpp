/*
 * Hands each request for the present sight to the one TpsFacade and keeps no measurement of its
 * own.
 */
#include "platform/instrument/CurrentMeasurementProvider.h"

#include "platform/instrument/TpsFacade.h"

namespace TPI
{

const CurrentMeasurementProviderC& CurrentMeasurementProviderC::Instance()
{
    static const CurrentMeasurementProviderC provider;
    return provider;
}

MeasDataC CurrentMeasurementProviderC::GetMeasData() const
{
    return TpsFacade::GetInstance().GetMeasData();
}

} // namespace TPI
