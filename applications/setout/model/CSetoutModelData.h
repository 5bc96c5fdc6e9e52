/*
 * Keeps the settings, the current job and the reserved parts of setting-out together in one
 * record, naming itself as the template argument of its base.
 */
#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "applications/setout/model/CSetoutConfigurationUser.h"
#include "applications/setout/model/CSetoutJobData.h"
#include "applications/setout/model/ReservedRecords.h"

namespace QDXApplications
{

/// All that setting-out remembers.
struct CSetoutModelData : StoredRecord<CSetoutModelData>
{
    void fields(CPI::RecordC record);

    CSetoutConfigurationUser configuration;
    CSetoutControlPoint controlPoint;
    CSetoutRichtLaser guideLaser;
    CSetoutJobData job;
    CSetoutTaskSelectionData taskSelection;
    // Missing from fields, so a new object starts with both flags true.
    CSetoutVolatile volatileData;
};

} // namespace QDXApplications
