#pragma once

#include "applications/framework/storage/StoredRecord.h"

namespace QDXApplications
{

/// The page of the measuring panel that was in front last.
struct CTalVeroTabSelection : StoredRecord<CTalVeroTabSelection>
{
    void fields(CPI::RecordC record)
    {
        record.Version(1);
        record.Field(1, measTab);
        record.Field(1, reservedTab);
    }

    int measTab = 0;
    int reservedTab = 0; ///< Only kept in the record.
};

} // namespace QDXApplications
