#include "applications/profilescan/panel/StringCorrection.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/geometry/ReferenceLine.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "business/model/ConstructionStage.h"
#include "business/model/TheoreticalProfile.h"
#include "calculations/profile/ThProfileCalculator.h"

#include <cmath>

namespace QDXApplications
{

namespace
{

using QDX::Calculations::AxisPoint;
using QDX::Calculations::Point2D;
using QDXApplicationsData::TCorrection;

double correctionOf(const CTalVeroModel& scan, TCorrection::Type type)
{
    const bool applies = scan.getScanType() == ScanType::String && scan.getStringCorrectionType() == type;
    return applies ? scan.getStringCorrectionValue() : 0.0;
}

/// The unit vector outwards along the line from the point's nearest design point through the point. Within an element
/// that is the profile's normal; outside a corner, where the nearest design point is the corner itself, it points away
/// from the corner, and only so does the rock lie the correction farther from the design than the reflector. Nothing
/// for a point on the design line, where the line has no direction.
std::optional<Point2D> outwardsFromDesign(CMainModel& model, const AxisPoint& point)
{
    const auto stage = model.getProjectHelper()->currentConstructionStage();
    const auto profile = stage->theoreticalProfileAtHeadingStationing(point.stationing);
    if (!profile || !profile->hasContour())
        return std::nullopt;
    const Point2D inPlane(point.horizontalOffset, point.verticalOffset);
    const auto nearest = profile->profileCalculator()->calculateProfilePoint(inPlane);
    const Point2D away = inPlane - nearest.point;
    const double length = away.length();
    if (length < kNegligibleLength)
        return std::nullopt;
    // Inside the profile the rock lies towards the design, not away from it.
    return away * (std::copysign(1.0, nearest.distance) / length);
}

} // namespace

double verticalCorrection(CMainModel& model)
{
    return correctionOf(*model.getTalVeroModel(), TCorrection::Vertical);
}

double radialCorrection(CMainModel& model)
{
    return correctionOf(*model.getTalVeroModel(), TCorrection::Radial);
}

std::optional<AxisPoint> pointOnRock(CMainModel& model, const CTunnelPoint& point, double correction)
{
    AxisPoint moved = point.axisPoint();
    if (correction <= 0.0)
        return moved;
    // The profile's normal, and the refusal of a point with no design profile or one not finite or absurdly far.
    if (!model.getProjectHelper()->talveroCalculatorHelper().tryApplyRadialOffset(point.axisPoint(), correction, moved))
        return std::nullopt;
    if (const auto outwards = outwardsFromDesign(model, point.axisPoint()))
    {
        moved.horizontalOffset = point.axisOffset1() + outwards->x * correction;
        moved.verticalOffset = point.axisOffset2() + outwards->y * correction;
    }
    return moved;
}

} // namespace QDXApplications
