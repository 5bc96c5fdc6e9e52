#include "applications/profilescan/panel/StringCorrection.h"

#include "applications/framework/CMainModel.h"
#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

namespace
{

using QDXApplicationsData::TCorrection;

double correctionOf(const CTalVeroModel& scan, TCorrection::Type type)
{
    const bool applies = scan.getScanType() == ScanType::String && scan.getStringCorrectionType() == type;
    return applies ? scan.getStringCorrectionValue() : 0.0;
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

std::optional<QDX::Calculations::AxisPoint> pointOnRock(CMainModel& model, const CTunnelPoint& point, double correction)
{
    QDX::Calculations::AxisPoint moved = point.axisPoint();
    if (correction > 0.0 &&
        !model.getProjectHelper()->talveroCalculatorHelper().tryApplyRadialOffset(point.axisPoint(), correction, moved))
        return std::nullopt;
    return moved;
}

} // namespace QDXApplications
