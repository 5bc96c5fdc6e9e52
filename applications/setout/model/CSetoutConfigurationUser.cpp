/*
 * Passes the settings to a record under numbers that rise from 1 to the 6 given to Version.
 * Nothing but the order of the calls tells members with the same number apart, so that order must
 * stay, though the struct declares them in another.
 */
#include "applications/setout/model/CSetoutConfigurationUser.h"

namespace QDXApplications
{

void CSetoutConfigurationUser::fields(CPI::RecordC record)
{
    record.Version(6);
    record.Field(1, reservedFlagA);
    record.Field(1, reservedNumberA);
    record.Field(1, reservedFlagB);
    record.Field(1, reservedFlagD);
    record.Field(1, reservedFlagE);
    record.Field(1, reservedFlagF);
    record.Field(1, reservedValueA);
    record.Field(1, reservedFlagI);
    record.Field(2, reservedValueB);
    record.Field(2, reservedValueC);
    record.Field(3, reservedFlagC);
    record.Field(4, reservedFlagH);
    record.Field(5, reservedFlagG);
    record.Field(6, reservedValueD);
    record.FieldAs<short>(6, stationingCalculationMode);
    record.FieldAs<short>(6, positioningMode);
}

} // namespace QDXApplications
