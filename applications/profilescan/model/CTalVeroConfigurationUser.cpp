/*
 * Hands the scan settings to the record in a fixed order, each with a version from 1 to 5. Enums
 * pass as short, so their numbers belong to the stored form.
 */
#include "applications/profilescan/model/CTalVeroConfigurationUser.h"

namespace QDXApplications
{

void CTalVeroConfigurationUser::fields(CPI::RecordC record)
{
    record.Version(5);
    record.Field(1, surveyor);
    record.Field(1, nextPosNumber);
    record.Field(1, measOption);
    record.FieldAs<short>(1, scanType);
    record.FieldAs<short>(1, setupMode);
    record.Field(1, reservedValue);
    record.Field(2, reservedFlag);
    record.FieldAs<short>(3, measureMode);
    record.Field(4, ignoreDistanceErrors);
    record.Field(5, reservedValue2);
    record.FieldAs<short>(5, stationingMode);
}

} // namespace QDXApplications
