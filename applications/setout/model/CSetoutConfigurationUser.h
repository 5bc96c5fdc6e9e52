#pragma once

#include "business/calculators/StationingCalculationMode.h"
#include "data/job/RecordEnums.h"
#include "platform/base/Record.h"

namespace QDXApplications
{

/// The settings of setting-out that hold for every job. What is called reserved is only kept in the record.
struct CSetoutConfigurationUser
{
    void fields(CPI::RecordC record);

    bool reservedFlagA = false;
    int reservedNumberA = 0;
    bool reservedFlagB = false;
    bool reservedFlagC = true;
    bool reservedFlagD = false;
    bool reservedFlagE = false;
    bool reservedFlagF = true;
    bool reservedFlagG = false;
    bool reservedFlagH = true;
    bool reservedFlagI = false;
    short reservedValueA = 0;
    short reservedValueB = 0;
    short reservedValueC = 0;
    short reservedValueD = 0;
    QDXApplicationsBusiness::StationingCalculationMode stationingCalculationMode =
        QDXApplicationsBusiness::StationingCalculationMode::HeadingStationing;
    QDXApplicationsData::TPosMethod::Type positioningMode = QDXApplicationsData::TPosMethod::InstrumentSetup;
};

} // namespace QDXApplications
