#pragma once

#include "applications/framework/CMainModel.h"
#include "applications/framework/geometry/Polar.h"
#include "platform/base/Assertion.h"
#include "platform/instrument/SurveyMath.h"

namespace QDXApplications
{

/// The instrument's angles from its station to a point, in radians and face I.
inline void anglesToAimAt(const CMainModel& model, const QDX::Calculations::ENHPoint& point, double& hz, double& v)
{
    double slopeDistance = 0.0;
    HALTools::Verify(calculatePolarFromStation(model.getStationPoint(), point, hz, v, slopeDistance), "false");
    hz = ABL_Tps::ConvertHz(hz);
}

} // namespace QDXApplications
