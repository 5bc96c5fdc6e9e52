#pragma once

#include "applications/framework/StandaloneJobType.h"
#include "applications/framework/geometry/CTunnelPoint.h"
#include "business/calculators/StationingCalculationMode.h"
#include "business/util/SetoutJobConfig.h"
#include "data/job/RecordEnums.h"

#include <array>

// The setting-out part of the settings. What is called reserved, and whatever CSetoutModel offers no access to, only
// holds its place in the records that instruments in the field have stored.
namespace QDXApplications
{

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

struct CSetoutMeasValues
{
    void fields(CPI::RecordC record);

    std::array<double, 3> values{};
};

struct CSetoutControlPoint
{
    void fields(CPI::RecordC record);

    short valueA = 0;
    bool flagA = false;
    short valueB = 0;
    short valueC = 1;
    StringC name;
    bool flagB = false;
    double toleranceA = 0.01;
    double toleranceB = 0.05;
    double valueD = 0.0;
    QDX::Calculations::ENHPoint pointA;
    QDX::Calculations::ENHPoint pointB;
    CSetoutMeasValues measuredValuesA;
    CSetoutMeasValues measuredValuesB;
};

/// The guide laser.
struct CSetoutRichtLaser
{
    void fields(CPI::RecordC record);

    short valueA = 0;
    short valueB = 0;
    bool flag = false;
    QDX::Calculations::ENHPoint pointA;
    QDX::Calculations::ENHPoint pointB;

    // Not stored.
    CTunnelPoint tunnelPoint;
    QDX::Calculations::ENHPoint point;
    bool pointFlag = false;
};

struct CSetoutJobData
{
    void fields(CPI::RecordC record);

    StandaloneJobType jobType = StandaloneJobType::StationingAndOffset2;
    double designStationing = 0.0;
    double designAxisOffset2 = 0.0;
    double designAxisOffset1 = 0.0;
    double designHeight = 0.0;
    double stationingInterval = 0.0;
    double axisOffset2Interval = 0.0;
    double axisOffset1Interval = 0.0;
    double heightInterval = 0.0;
    QDX::Calculations::ENHPoint point1;
    QDX::Calculations::ENHPoint point2;
    double lineOffset1 = 0.0;
    double lineOffset2 = 0.0;
    double lineInterval1 = 0.0;
    double lineInterval2 = 0.0;
    double reservedValue = 0.0;
    QDXApplicationsBusiness::CSetoutJobConfig jobConfig;
};

struct CSetoutTaskSelectionData
{
    void fields(CPI::RecordC record);

    std::array<int, 3> selection{-1, -1, -1};
    double value = 0.0;
    int numberA = 0;
    int numberB = -1;
};

/// Not stored.
struct CSetoutVolatile
{
    bool flagA = true;
    bool flagB = true;
};

struct CSetoutModelData : StoredRecord<CSetoutModelData>
{
    void fields(CPI::RecordC record);

    CSetoutConfigurationUser configuration;
    CSetoutControlPoint controlPoint;
    CSetoutRichtLaser guideLaser;
    CSetoutJobData job;
    CSetoutTaskSelectionData taskSelection;
    CSetoutVolatile volatileData;
};

} // namespace QDXApplications
