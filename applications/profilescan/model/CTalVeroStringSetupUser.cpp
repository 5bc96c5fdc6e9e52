/*
 * Hands the string settings to the record in order of version, not of declaration: flag3 comes
 * under version 2, flag2 under 3.
 */
#include "applications/profilescan/model/CTalVeroStringSetupUser.h"

namespace QDXApplications
{

void CTalVeroStringSetupUser::fields(CPI::RecordC record)
{
    record.Version(5);
    record.FieldAs<short>(1, targetMode);
    record.FieldAs<short>(1, correctionType);
    record.Field(1, correctionValue);
    record.Field(2, flag1);
    record.Field(2, flag3);
    record.Field(3, flag2);
    record.Field(4, reflectorName);
    record.Field(5, edmFlag);
}

} // namespace QDXApplications
