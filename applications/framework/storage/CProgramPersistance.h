#pragma once

#include "applications/framework/storage/StoredRecord.h"

namespace QDXApplications
{

/// The main record of the settings. Of a project it keeps only what finds it again.
struct CProgramPersistance : StoredRecord<CProgramPersistance>
{
    void fields(CPI::RecordC record);

    StringC spareText;
    StringC projectFileName;
    StringC constructionStageId;
};

} // namespace QDXApplications
