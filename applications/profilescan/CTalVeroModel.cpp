/*
 * Works out what the model's plain settings mean: where a point lies in the tunnel, what a measure
 * mode asks of the instrument, and which setup belongs to a scan type. The first is static and
 * needs no model, while the rest read the data block created by the constructor.
 */
#include "applications/profilescan/CTalVeroModel.h"

#include "business/calculators/TalveroCalculatorHelper.h"

namespace QDXApplications
{

namespace
{

std::size_t setupIndex(ScanType type)
{
    const bool isProfile = type == ScanType::Vertical || type == ScanType::Horizontal;
    // The enumerator's value is the array index, so the setup arrays need a slot for String too.
    return static_cast<std::size_t>(HALTools::Verify(isProfile, "false") ? type : ScanType::String);
}

} // namespace

CTalVeroModel::CTalVeroModel(QDXApplicationsBusiness::ProjectHelper* projectHelper)
    : m_pData(std::make_unique<CTalVeroModelData>()), m_projectHelper(projectHelper)
{
}

void CTalVeroModel::calculateTunnelPoint(const QDXApplicationsBusiness::TalveroCalculatorHelper& calculator,
                                         const QDX::Calculations::ENHPoint& point, CTunnelPoint& result)
{
    // Clears what an earlier point left, since either calculation below may fail and leave its
    // part unset.
    result.reset();

    QDXApplicationsBusiness::AxisPointCalculationResults onAxis;
    if (!calculator.tryCalculateAxisPointFullResults(point, onAxis))
        return;
    result.setAxis(onAxis);

    QDXApplicationsBusiness::ProfileCalculationResults onProfile;
    if (calculator.tryCalculateToProfile(onAxis.axisPoint, onProfile))
        result.setProfile(onProfile.distance, onProfile.derolment);
}

bool CTalVeroModel::isPositioningModeFlag() const
{
    // StandardWithLaser is the mode left out here, though it still counts as a distance mode
    // below.
    return getMeasureMode() == MeasureMode::Fast || getMeasureMode() == MeasureMode::Standard;
}

bool CTalVeroModel::isDistanceModeFlag() const
{
    return getMeasureMode() != MeasureMode::Fast;
}

MeasureModeKind CTalVeroModel::measureModeKind() const
{
    return getMeasureMode() == MeasureMode::Fast ? MeasureModeKind::Fast : MeasureModeKind::Standard;
}

TPI::EdmMode CTalVeroModel::edmModeForMeasureMode() const
{
    return measureModeKind() == MeasureModeKind::Fast ? TPI::EdmMode::Tracking : TPI::EdmMode::Standard;
}

CTalVeroProfileSetupUser& CTalVeroModel::profileSetup(ScanType type) const
{
    return m_pData->profileSetups[setupIndex(type)];
}

CTalVeroParallelSetupUser& CTalVeroModel::parallelSetup(ScanType type) const
{
    return m_pData->parallelSetups[setupIndex(type)];
}

} // namespace QDXApplications
