/*
 * Hands the parallel settings to the record, all under version 1. The mode passes as a short, so
 * its enum numbers must stay.
 */
#include "applications/profilescan/model/CTalVeroParallelSetupUser.h"

namespace QDXApplications
{

void CTalVeroParallelSetupUser::fields(CPI::RecordC record)
{
    record.Version(1);
    record.FieldAs<short>(1, mode);
    record.Field(1, begin);
    record.Field(1, end);
    record.Field(1, interval);
    record.Field(1, tolerance);
    record.Field(1, useMeasCache);
    record.Field(1, bridgeGap);
    record.Field(1, gapSpacing);
}

} // namespace QDXApplications
