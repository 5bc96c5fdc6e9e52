/*
 * Joins five parts into one record at version 4; volatileData is not passed and so is not stored.
 */
#include "applications/setout/model/CSetoutModelData.h"

namespace QDXApplications
{

void CSetoutModelData::fields(CPI::RecordC record)
{
    record.Version(4);
    partField(record, 1, configuration);
    partField(record, 1, controlPoint);
    partField(record, 2, guideLaser);
    partField(record, 3, job);
    partField(record, 4, taskSelection);
}

} // namespace QDXApplications
