/*
 * Turns the telescope, measures distances and sets the measuring configuration for the controllers
 * derived from it. The public calls that turn or measure end in request, which notes the action,
 * builds one command and starts it; OnRequestDone later uses the noted action to choose the
 * derived controller's handler. A measured point goes into the main model before that handler
 * runs. Configuration changes are read into m_CurMeasConfig, altered there and activated, all
 * between the backup taken at activation and the restore at deactivation.
 */
#include "applications/framework/controllers/CMeasControllerBase.h"

#include "applications/framework/geometry/Polar.h"
#include "platform/base/Angles.h"
#include "platform/base/Trace.h"

namespace QDXApplications
{

using Utilities::TracePrintf;

namespace
{

constexpr int kReflectorlessTrackingTask = 2000;
constexpr int kOrdinaryTask = 0;

// Standard and Fast stand in for each other, and Tracking gives way to FastTracking. A mode not
// listed, FastTracking among them, has no replacement, so setMeasConfig makes no second attempt
// for it.
std::optional<TPI::EdmMode> replacementOf(TPI::EdmMode mode)
{
    switch (mode)
    {
    case TPI::EdmMode::Standard:
        return TPI::EdmMode::Fast;
    case TPI::EdmMode::Fast:
        return TPI::EdmMode::Standard;
    case TPI::EdmMode::Tracking:
        return TPI::EdmMode::FastTracking;
    default:
        return std::nullopt;
    }
}

} // namespace

CMeasControllerBase::CMeasControllerBase(CMainModel* model) : CControllerBase(model)
{
    // takeStation, currentAngles and OnRequestDone all work through GetSurveyModel, so the survey
    // model is in place from construction on.
    SetSurveyModel(std::make_unique<TBL::SurveyModelC>());
}

void CMeasControllerBase::OnActivate()
{
    CControllerBase::OnActivate();
    m_timerObserver.Attach(m_timer.GetSubject());
    getMainModel()->readPersistentData();
    // Must precede onStart, where a derived controller may set its own configuration; a later
    // backup would keep that one instead of the configuration found.
    backupMeasConfig();
    Init();
    SetMode(TBL::MeasMode::Standard);
    takeStation();
    onStart();
    showStatus(getMainModel()->getStationTunnelPoint()->isAxisValid() ? Text::StationOnAxis : Text::StationOffAxis);
}

void CMeasControllerBase::OnDeactivate()
{
    // Detached first, so that onTimer no longer reaches a controller that is closing down. The
    // pending request is then dropped before the configuration changes under it.
    m_timerObserver.Detach();
    Cancel();
    restoreMeasConfig();
    CControllerBase::OnDeactivate();
}

void CMeasControllerBase::takeStation()
{
    const SDI::StationC station = GetSurveyModel()->GetStation();
    QDX::Calculations::ENHPoint telescope = toEnhPoint(station);
    // The model's station point is the telescope, not the ground mark: a station height of 100.0
    // with an instrument height of 1.5 gives 101.5.
    telescope.height += station.GetInstrumentHeight();

    CMainModel& model = *getMainModel();
    model.setStationPoint(telescope);
    model.setInstrumentHeight(station.GetInstrumentHeight());
    if (getProjectHelper()->projectIsSet())
        model.calculateStationAxisPoint();
}

void CMeasControllerBase::addMeasStartGuard(int id, const char* assertion)
{
    HALTools::Verify(AddGuardController(id, CreateMeasStartController()), assertion);
}

void CMeasControllerBase::setBothangles(double hz, double v)
{
    TracePrintf("QDXApplications::CMeasControllerBase::setBothangles IN\n");
    request(Action::Positioning, hz, v);
    TracePrintf("QDXApplications::CMeasControllerBase::setBothangles OUT\n");
}

void CMeasControllerBase::measDistance()
{
    TracePrintf("QDXApplications::CMeasControllerBase::measDistance IN\n");
    request(Action::Distance);
    TracePrintf("QDXApplications::CMeasControllerBase::measDistance OUT\r\n");
}

void CMeasControllerBase::positionAndMeasDistance(double hz, double v)
{
    TracePrintf("QDXApplications::CMeasControllerBase::positionAndMeasDistance() IN\n");
    request(Action::PositioningAndDistance, hz, v);
    TracePrintf("QDXApplications::CMeasControllerBase::positionAndMeasDistance() OUT\r\n");
}

void CMeasControllerBase::stopAll()
{
    TracePrintf("QDXApplications::CMeasControllerBase::stopAll() IN\n");
    StopAll();
    m_distancePending = false;
    TracePrintf("QDXApplications::CMeasControllerBase::stopAll() OUT\r\n");
}

void CMeasControllerBase::request(Action action, double hz, double v)
{
    // OnRequestDone has only this member to tell which handler is due, so a new request overwrites
    // the action and both flags of the one it replaces.
    m_action = action;
    m_positioningPending = action != Action::Distance;
    m_distancePending = action != Action::Positioning;

    TBL::MeasCommandC command;
    if (m_positioningPending)
    {
        // The face is chosen from the wrapped angle, since callers may pass angles of any size. A
        // v of exactly pi is still face one; 4.0 rad is face two.
        hz = Math::WrapAngle(hz);
        v = Math::WrapAngle(v);
        command.AddAction(v <= Math::kHalfCircle ? TBL::MeasAction::PositionFaceOne : TBL::MeasAction::PositionFaceTwo);
        command.SetFlag(true);
        command.SetTargetOption(targetOption());
    }
    if (m_distancePending)
    {
        command.AddAction(TBL::MeasAction::Distance);
        // After a failed distance the next one is sent with this option off, whatever
        // distanceOptionOff says. A success or a stop lets the derived controller decide again.
        command.SetDistanceOption(!distanceOptionOff() && !m_lastDistanceFailed);
    }
    StartRequest(command, hz, v);
}

void CMeasControllerBase::OnRequestDone(TBL::Completion completion)
{
    // Before the handlers, which may start the next request.
    m_positioningPending = false;
    m_distancePending = false;
    if (m_action == Action::Positioning)
        return onPositioningDone(completion);

    // Set for all three outcomes, so a stopped or failed measurement also invalidates the point
    // measured before it. A request that only turns has returned above and leaves the point as it
    // was.
    getMainModel()->setMeasuredPointValid(completion == TBL::Completion::Success);
    switch (completion)
    {
    case TBL::Completion::Stopped:
        return finishDistance(Text::MeasurementStopped, ABL::RC_ABORT);
    case TBL::Completion::Failure:
        return finishDistance(Text::DistanceFailed, ABL::RC_FAILED);
    case TBL::Completion::Success:
        AcknowledgeResult(GetTask().GetCode());
        getMainModel()->setMeasuredPoint(toEnhPoint(GetSurveyModel()->GetTargetPoint()));
        return finishDistance(Text::DistanceMeasured, ABL::RC_OK);
    }
}

void CMeasControllerBase::finishDistance(Text status, ABL::ReturnCode code)
{
    showStatus(status);
    // Updated before the handler is called, because the handler may start the next distance at
    // once and request reads this flag. The status is shown earlier still, so the handler can
    // replace it with its own.
    m_lastDistanceFailed = code == ABL::RC_FAILED;
    onDistanceDone(code);
}

// Reached only if a derived controller measures without overriding this; the same holds for
// onPositioningDone and turning.
void CMeasControllerBase::onDistanceDone(ABL::ReturnCode /*code*/)
{
    HALTools::ReportAssertion("false");
}

void CMeasControllerBase::onPositioningDone(TBL::Completion /*completion*/)
{
    HALTools::ReportAssertion("false");
}

void CMeasControllerBase::onMeasurementResult()
{
    HALTools::ReportAssertion("false");
}

bool CMeasControllerBase::Store()
{
    HALTools::ReportAssertion("false");
    return true;
}

void CMeasControllerBase::setMeasConfig(TPI::EdmType type, TPI::EdmMode mode, TPI::TargetMode targetMode, bool option,
                                        int intOption)
{
    // Starting from the present settings keeps those that are not set below, such as the reflector
    // name.
    readMeasConfig();
    m_CurMeasConfig.SetBoolOption(option);
    m_CurMeasConfig.SetEdmType(type);
    if (const auto replacement = replacementOf(mode); !m_CurMeasConfig.SetEdmMode(mode) && replacement)
        m_CurMeasConfig.SetEdmMode(*replacement);
    m_CurMeasConfig.SetTargetMode(targetMode);
    m_CurMeasConfig.SetIntOption(intOption);
    m_CurMeasConfig.SetReflectorHeight(0.0F, TPI::HeightUnit::Metre);
    activateMeasConfig();
}

void CMeasControllerBase::setReflectorHeight(double metres)
{
    readMeasConfig();
    m_CurMeasConfig.SetReflectorHeight(static_cast<float>(metres), TPI::HeightUnit::Metre);
    activateMeasConfig();
}

void CMeasControllerBase::setReflectorName(const StringC& name)
{
    readMeasConfig();
    m_CurMeasConfig.SetReflectorName(name);
    activateMeasConfig();
}

void CMeasControllerBase::readMeasConfig()
{
    HALTools::Verify(m_CurMeasConfig.Get(), "oConfig.Get()");
}

void CMeasControllerBase::activateMeasConfig()
{
    const bool tracksRock = m_CurMeasConfig.GetEdmMode() == TPI::EdmMode::Tracking &&
                            m_CurMeasConfig.GetEdmType() == TPI::EdmType::Reflectorless;
    // Written at each activation, so leaving reflectorless Tracking puts the value back to 0. Both
    // conditions must hold: Tracking to a reflector gives 0, and so does FastTracking without one.
    GetTask().SetValue(tracksRock ? kReflectorlessTrackingTask : kOrdinaryTask);
    HALTools::Verify(m_CurMeasConfig.Activate(), "m_CurMeasConfig.Activate()");
}

void CMeasControllerBase::backupMeasConfig()
{
    getMainModel()->setMeasConfigBackup(CMainModel::MeasConfigBackup::backup());
}

void CMeasControllerBase::restoreMeasConfig()
{
    if (getMainModel()->hasMeasConfigBackup())
        getMainModel()->getMeasConfigBackup()->restore();
}

} // namespace QDXApplications
