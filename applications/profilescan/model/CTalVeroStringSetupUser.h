#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "data/SetoutModes.h"
#include "data/job/RecordEnums.h"
#include "platform/instrument/MeasConfig.h"

namespace QDXApplications
{

/// How the points of a string are measured, and reduced from the reflector to the rock.
struct CTalVeroStringSetupUser : StoredRecord<CTalVeroStringSetupUser>
{
    void fields(CPI::RecordC record);

    QDXApplicationsData::TEdmKind::Type targetMode = QDXApplicationsData::TEdmKind::Reflectorless;
    QDXApplicationsData::TCorrection::Type correctionType = QDXApplicationsData::TCorrection::None;
    double correctionValue = 0.0;
    StringC reflectorName = TPI::kDefaultPrism;
    bool edmFlag = false; ///< Measure continuously.

    // Only kept in the record.
    bool flag1 = false;
    bool flag2 = false;
    bool flag3 = true;
};

} // namespace QDXApplications
