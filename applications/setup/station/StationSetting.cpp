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

/// Each number at its full width, so that 11:01:14 and 11:11:04 do not both read 11114.
StringC idOf(GeoMath::DateTime moment)
{
    const GeoMath::CalendarTime time = GeoMath::SplitDateTime(moment);
    return StringC::Format("%d%02d%02d%02d%02d%02d", time.year, time.month, time.day, time.hour, time.minute,
                           time.second);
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

std::optional<StringC> createStationId(CDbAccess& job)
{
    // No job holds a day of stations one second after the other; this only bounds the search.
    constexpr int kMostSecondsAhead = 24 * 60 * 60;
    constexpr double kOneSecond = 1.0;

    // The clock may stand behind an earlier setup: set back, or started again behind the last one.
    GeoMath::DateTime moment = GuiPlus::GetCurrentDateTime();
    for (int ahead = 0; ahead <= kMostSecondsAhead; ++ahead, moment += kOneSecond)
    {
        const StringC id = idOf(moment);
        const std::optional<bool> held = job.holdsPoint(id);
        if (!held)
            return std::nullopt;
        if (!*held)
            return id;
    }
    return std::nullopt;
}

bool setStation(CSetupModel& model, CDbAccess& job)
{
    const CSetupResectionResult& result = model.getResectionResult();
    const std::optional<StringC> freeId = createStationId(job);
    if (!HALTools::Verify(freeId.has_value(), "false"))
        return false;
    const StringC& id = *freeId;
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
        const bool withdrawn = job.removeTechnicalPoint(station);
        showError(Message::StationNotSet, "Setting position failed. Instrument is not positioned!");
        if (!withdrawn)
            showError(
                Message::StationNotSet,
                StringC::Format("The job keeps station point %s, but the instrument is not positioned on it!", id));
        return false;
    }

    logBacksightSet(model, id, backsight.GetHz(), azimuth);
    return true;
}

} // namespace QDXApplications
