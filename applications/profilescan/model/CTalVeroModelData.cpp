/*
 * Strings the separate setups together into one record, part by part. The array sizes decide how
 * many parts there are, and volatileData is left out because it is never stored.
 */
#include "applications/profilescan/model/CTalVeroModelData.h"

namespace QDXApplications
{

void CTalVeroModelData::fields(CPI::RecordC record)
{
    record.Version(3);
    partField(record, 1, configuration);
    for (auto& setup : profileSetups)
        partField(record, 1, setup);
    for (auto& setup : parallelSetups)
        partField(record, 1, setup);
    for (auto& setup : polarSetups)
        partField(record, 1, setup);
    partField(record, 1, stringSetup);
    partField(record, 1, surfaceSetup);
    partField(record, 2, xyPosData);
    partField(record, 3, tabSelection);
}

} // namespace QDXApplications
