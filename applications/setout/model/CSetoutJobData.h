#pragma once

#include "applications/framework/StandaloneJobType.h"
#include "business/util/SetoutJobConfig.h"
#include "calculations/geometry/ENHPoint.h"

namespace QDXApplications
{

/// The job as the surveyor entered it, in metres. Its type decides which of the design values count.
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

} // namespace QDXApplications
