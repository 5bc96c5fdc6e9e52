#include "applications/setup/station/StationSetting.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/storage/CDbAccess.h"
#include "applications/setup/CSetupModel.h"
#include "applications/setup/SetupLog.h"
#include "applications/setup/station/StationCalculation.h"
#include "platform/base/Assertion.h"
#include "platform/base/DateTime.h"
#include "platform/instrument/CurrentMeasurementProvider.h"
#include "platform/instrument/SetStation.h"
#include "platform/instrument/SurveyMath.h"

namespace QDXApplications
{

namespace
{

/// Where the telescope points now, as the record of a backsight. Its angles only orient, and are no observation.
SDI::TPSMeasDataC backsightRecord(const TPI::MeasConfigC& config)
{
    using enum SDI::BacksightField;
    constexpr std::pair<SDI::BacksightField, int> kOfficeCodes[] = {{Field1, 1},  {Field2, 0},  {Field3, 3},
                                                                    {Field7, 0},  {Field8, 0},  {Field9, 0},
                                                                    {Field14, 0}, {Field15, 0}, {Field16, 0}};

    SDI::TPSMeasDataC record;
    for (const auto& [field, code] : kOfficeCodes)
        record.SetBacksightField(field, code);
    record.SetReflectorType(config.GetReflectorType());
    record.SetReflectorName(config.GetReflectorName());
    record.SetReflectorConstant(config.GetReflectorConstant());
    record.SetTime(GuiPlus::GetCurrentDateTime());
    record.SetHz(TPI::CurrentMeasurementProviderC::Instance().GetMeasData().GetHzValue());
    record.SetV(Math::kQuarterCircle);
    record.SetValidity(SDI::ValidHz, false);
    record.SetValidity(SDI::ValidV, false);
    return record;
}

/// Empty when the job does not take it.
ODM::DbTechnicalPointRefC storeStationPoint(CDbAccess& job, const StringC& id,
                                            const QDX::Calculations::ENHPoint& position)
{
    constexpr bool kIsSetup = true;
    if (!job.storeRefPointForSimplifiedSetup(position.east, position.north, position.height, id, kIsSetup))
        return {};
    return job.findTechnicalPointForSimplifiedSetup(id);
}

} // namespace

StringC createStationId()
{
    const GeoMath::CalendarTime now = GeoMath::SplitDateTime(GuiPlus::GetCurrentDateTime());
    // Each number at its full width, so that 11:01:14 and 11:11:04 do not both read 11114.
    return StringC::Format("%d%02d%02d%02d%02d%02d", now.year, now.month, now.day, now.hour, now.minute, now.second);
}

bool setStation(CSetupModel& model, CDbAccess& job)
{
    const CSetupResectionResult& result = model.getResectionResult();
    const StringC id = createStationId();
    const ODM::DbTechnicalPointRefC station = storeStationPoint(job, id, result.position);
    TPI::MeasConfigC config;
    if (!HALTools::Verify(!station.IsNull() && config.Get(), "false"))
        return false;

    const SDI::TPSMeasDataC backsight = backsightRecord(config);
    const double azimuth = result.orientation + backsight.GetHz();

    TBL::SetStationC setting;
    setting.SetKind(TBL::StationKind::KnownAzimuth);
    setting.SetBacksightPointId(backsightControlPointId(model));
    setting.SetBacksightMeasurement(backsight);
    setting.SetBacksightAzimuth(azimuth);
    setting.SetStationPoint(station);
    setting.SetFlag(false);
    if (!setting.Execute())
    {
        // A station point in the job claims a position that the instrument does not hold.
        job.removeTechnicalPoint(station);
        showError(Message::StationNotSet, "Setting position failed. Instrument is not positioned!");
        return false;
    }

    logBacksightSet(model, id, backsight.GetHz(), azimuth);
    return true;
}

} // namespace QDXApplications
