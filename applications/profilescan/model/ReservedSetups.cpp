/*
 * Carries the reserved values through the record by position alone, so the length of each array
 * fixes how many fields it takes.
 */
#include "applications/profilescan/model/ReservedSetups.h"

namespace QDXApplications
{

void CTalVeroPolarSetupUser::fields(CPI::RecordC record)
{
    record.Version(1);
    for (double& value : values)
        record.Field(1, value);
    for (short& mode : modes)
        record.Field(1, mode);
}

void CTalVeroSurfaceSetupUser::fields(CPI::RecordC record)
{
    record.Version(1);
    for (double& value : values)
        record.Field(1, value);
}

void CTalVeroXYPosData::fields(CPI::RecordC record)
{
    record.Version(2);
    record.Field(1, flag);
    record.Field(1, mode);
    for (double& value : values)
        record.Field(1, value);
    // Stands outside the array because it belongs to version 2, the others to version 1.
    record.Field(2, lastValue);
}

} // namespace QDXApplications
