#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"

#include <optional>

namespace QDXApplications
{

class CMainModel;

/// How far the rock lies below the reflector, in metres. 0 unless a string is measured with a vertical correction.
double verticalCorrection(CMainModel& model);

/// How far the rock lies outside the reflector, in metres. 0 unless a string is measured with a radial correction.
double radialCorrection(CMainModel& model);

/// The point moved out by a positive radial correction, and as it is for any other: along the line from its nearest
/// design point, away from the design outside the profile and towards it inside, so that the rock lies the correction
/// farther out than the point; on the design line along the profile's normal, at a corner its bisector. Nothing when
/// there is no design profile to tell which way is out.
std::optional<QDX::Calculations::AxisPoint> pointOnRock(CMainModel& model, const CTunnelPoint& point,
                                                        double correction);

} // namespace QDXApplications
