#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "applications/profilescan/model/ScanType.h"
#include "business/calculators/StationingCalculationMode.h"
#include "data/job/RecordEnums.h"
#include "platform/base/StringC.h"

namespace QDXApplications
{

/// What a scan trades between speed and accuracy.
enum class MeasureMode
{
    Fast = 0,
    Standard = 1,
    StandardWithLaser = 2, ///< The laser pointer stays on.
};

/// The settings of profile scanning that hold for every scan type.
struct CTalVeroConfigurationUser : StoredRecord<CTalVeroConfigurationUser>
{
    void fields(CPI::RecordC record);

    StringC surveyor = L"-----";
    int nextPosNumber = 1;
    bool measOption = false; ///< Handed to the instrument's measurement configuration.
    ScanType scanType = ScanType::Vertical;
    QDXApplicationsData::TPosMethod::Type setupMode = QDXApplicationsData::TPosMethod::InstrumentSetup;
    MeasureMode measureMode = MeasureMode::Fast;
    bool ignoreDistanceErrors = false;
    QDXApplicationsBusiness::StationingCalculationMode stationingMode =
        QDXApplicationsBusiness::StationingCalculationMode::HeadingStationing;

    // Only kept in the record.
    short reservedValue = 0;
    bool reservedFlag = true;
    short reservedValue2 = 0;
};

} // namespace QDXApplications
