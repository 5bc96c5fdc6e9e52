/*
 * Drives the instrument through a job as a chain of callbacks. On the rock, F1 starts a distance
 * measurement, its result is judged, and the telescope either turns to the corrected design, after
 * which it measures again, or the point is finished and logged. A series then counts down and
 * moves on by itself. With a prism each measurement just starts the next. m_running links the
 * chain: once it is false, a callback that still arrives starts nothing new.
 */
#include "applications/setout/measuring/CSetoutMeasControllerJob.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/setout/SetoutLog.h"
#include "applications/setout/panel/CSetoutDlgJobMeasPanel.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplications
{

using namespace QDXApplicationsData;

namespace
{

constexpr int kPanelDialog = 1;
constexpr std::chrono::seconds kCountdownPeriod{1};
// The laser changes state at each tick, so one blink on and off takes 400 ms.
constexpr std::chrono::milliseconds kBlinkPeriod{200};

} // namespace

CSetoutMeasControllerJob::CSetoutMeasControllerJob(CMainModel* model, CSOMeasJob& job, bool prismMode)
    : CMeasControllerBase(model), m_prismMode(prismMode), m_job(job)
{
    HALTools::Verify(job.isInitialized(), "m_pMJ&&m_pMJ->isInitialized()");
    addMeasStartGuard(kId, "AddGuardController( TSetoutControllerId::MeasJobController, CreateMeasStartController() )");
}

void CSetoutMeasControllerJob::OnActivate()
{
    addDialog<CSetoutDlgJobMeasPanel>(kPanelDialog, m_job).rebuildPages();
    SetActiveDialog(kPanelDialog);
    arrangeFunctionKeys();
    CMeasControllerBase::OnActivate();

    // Leaves before the instrument is configured, the laser is lit or the timers are observed.
    if (!getMainModel()->calculateStationAxisPoint())
    {
        showInformation(Message::OffAxis, Text::StationOffAxis);
        return EndController(GUI::Result::None);
    }

    configureInstrument();
    TpsFacade::GetInstance().ActivateLaserPointer();
    m_countdownObserver.Attach(m_countdownTimer.GetSubject());
    m_blinkObserver.Attach(m_blinkTimer.GetSubject());
    m_job.updateStationPoint();
    m_job.restartWaitCountdown();
}

void CSetoutMeasControllerJob::OnDeactivate()
{
    // The blink timer has to be silenced before the laser goes off below, since another tick could
    // light it again.
    m_countdownObserver.Detach();
    m_blinkObserver.Detach();
    m_countdownTimer.Stop();
    m_blinkTimer.Stop();
    CMeasControllerBase::OnDeactivate();
    TpsFacade::GetInstance().DeactivateLaserPointer();
    DeleteAllDialogs();
}

void CSetoutMeasControllerJob::configureInstrument()
{
    if (m_prismMode)
        setMeasConfig(TPI::EdmType::Prism, TPI::EdmMode::Fast, TPI::TargetMode::Lock, /*option=*/true, kMeasIntOption);
    else
        setMeasConfig(TPI::EdmType::Reflectorless, TPI::EdmMode::Standard, TPI::TargetMode::Manual, /*option=*/true,
                      kMeasIntOption);

    const QDXApplicationsBusiness::CSetoutJobConfig& config = m_job.getJobConfig();
    if (config.getMeasKind() == TEdmKind::Prism && config.getControlMode() == TControlMode::Automatic)
        setReflectorHeight(m_job.getPrismHeight());
}

void CSetoutMeasControllerJob::arrangeFunctionKeys()
{
    // Stop is the only key offered during a run, which includes the countdown between two points.
    if (m_running)
        return offerFunctionKeys({{Key::F1, Text::Stop}});
    offerFunctionKeys({{Key::F1, Text::Start},
                       {Key::F2, Text::Distance},
                       {Key::F3, Text::LogPoint},
                       {Key::F4, Text::PreviousPoint, m_job.hasIntervals()},
                       {Key::F5, Text::NextPoint, m_job.hasIntervals()}});
}

void CSetoutMeasControllerJob::showProgress()
{
    arrangeFunctionKeys();
    refreshActiveDialog();
}

void CSetoutMeasControllerJob::onMeasuringStopped()
{
    // Only ends the run for the callbacks and the display. OnF1 halts the instrument itself before
    // it calls this.
    m_running = false;
    showProgress();
}

void CSetoutMeasControllerJob::OnF1()
{
    stopBlink();
    if (m_running)
    {
        // The run goes on during the countdown, so F1 can also stop a series that is waiting for
        // its next point.
        m_countdownTimer.Stop();
        stopAll();
        return onMeasuringStopped();
    }

    // Gives the point its full number of iterations again, even if the last run used them up.
    m_job.resetIterations();
    m_running = true;
    measDistance();
    showProgress();
}

void CSetoutMeasControllerJob::OnF2()
{
    // Does not set m_running, so outside a run this yields a single measurement that is shown but
    // not followed up.
    stopBlink();
    measDistance();
}

void CSetoutMeasControllerJob::OnF3()
{
    if (!m_job.isMeasured())
        showStatus(Text::NothingToLog);
    else if (m_job.isLogged())
        showStatus(Text::PointLoggedAlready);
    else
        logPoint(/*force=*/true, Text::PointLogged);
}

void CSetoutMeasControllerJob::onPositioningDone(TBL::Completion completion)
{
    // The run may have been stopped while the telescope was turning; its arrival must not start a
    // measurement then.
    if (!m_running)
        return;
    if (completion == TBL::Completion::Success)
        return measDistance();
    showStatus(Text::CannotAim);
    onMeasuringStopped();
}

void CSetoutMeasControllerJob::onDistanceDone(ABL::ReturnCode code)
{
    if (code != ABL::RC_OK)
    {
        // Without a new point the old differences must not pass for the current result.
        m_job.resetResults();
        return onMeasuringStopped();
    }

    const bool accepted = m_job.setMeasuredPoint(getMainModel()->getMeasuredPoint());
    // Asked before the outcome of the comparison, so a prism that is held beyond the axis for a
    // moment does not end the run.
    if (m_prismMode)
    {
        followPrism();
    }
    else if (accepted)
    {
        judgeRockPoint();
    }
    else
    {
        onMeasuringStopped();
        showError(Message::MeasuredOffAxis, Text::MeasuredOffAxis);
    }
    showProgress();
}

void CSetoutMeasControllerJob::followPrism()
{
    if (!m_running)
        return;
    activateMeasConfig();
    measDistance();
}

void CSetoutMeasControllerJob::judgeRockPoint()
{
    TpsFacade::GetInstance().ActivateLaserPointer();
    // A single distance from F2 ends here, without being logged or corrected.
    if (!m_running)
        return;
    // With a limit of 2 and a rock face that stays out of tolerance, this measures, corrects,
    // measures, corrects, measures and then finishes the point.
    if (m_job.isInTolerance() || !m_job.canIterate())
        return finishPoint();

    showStatus(Text::Iterating);
    m_job.iterate();
    positionToDesign();
}

void CSetoutMeasControllerJob::finishPoint()
{
    const bool reached = m_job.isInTolerance();
    logPoint(/*force=*/false, reached ? Text::PointSetOut : Text::IterationsUsedUp);
    // Warns whoever is about to paint the mark.
    if (!reached)
        startBlink();

    // m_running stays true through the countdown, and a blink started above lasts until moveTo
    // stops it.
    if (m_job.isAutoAdvance())
        startCountdown();
    else
        onMeasuringStopped();
}

void CSetoutMeasControllerJob::logPoint(bool force, Text status)
{
    // A failed write replaces the intended status, so that the surveyor does not take the point
    // for logged.
    const bool written = logSetoutPoint(*getMainModel(), m_job, force);
    showStatus(written ? status : Text::LogNotWritten);
}

void CSetoutMeasControllerJob::moveTo(CSOMeasJob::Step step)
{
    stopBlink();
    // "Point is set out" must not stand beneath the next point, least of all when the run is stopped on the way there.
    showStatus({});
    // With a prism only the design moves on: it is not the telescope that goes to the point.
    m_running = m_job.moveToNextPoint(step) && !m_prismMode;
    // On the rock a step starts a run by itself, without F1. A job by east and north has no next
    // point and stays where it is.
    if (m_running)
        positionToDesign();
    showProgress();
}

void CSetoutMeasControllerJob::positionToDesign()
{
    double hz = 0.0;
    double v = 0.0;
    double slopeDistance = 0.0;
    // Once the telescope has turned, onPositioningDone continues with the measurement.
    if (m_job.calculateTarget(hz, v, slopeDistance))
        return setBothangles(hz, v);
    showStatus(Text::CannotAim);
    onMeasuringStopped();
}

void CSetoutMeasControllerJob::startCountdown()
{
    m_job.restartWaitCountdown();
    m_countdownTimer.Start(kCountdownPeriod);
}

void CSetoutMeasControllerJob::onCountdownTick()
{
    // A wait time of 3 counts 2, 1, 0 and moves on at the third tick. A wait time of 0 still takes
    // one tick.
    m_job.decrementWaitCountdown();
    if (m_job.getWaitCountdown() > 0)
        return refreshActiveDialog();
    // Stopped before the move, or the next tick would move the design on again.
    m_countdownTimer.Stop();
    moveTo(CSOMeasJob::Step::Onward);
}

void CSetoutMeasControllerJob::startBlink()
{
    m_blinkTimer.Start(kBlinkPeriod);
}

void CSetoutMeasControllerJob::stopBlink()
{
    // The blink may have stopped while the laser was dark, so it is lit afterwards. The other way
    // round, a tick in between could turn it off again.
    m_blinkTimer.Stop();
    TpsFacade::GetInstance().ActivateLaserPointer();
}

void CSetoutMeasControllerJob::onBlinkTick()
{
    TpsFacade& instrument = TpsFacade::GetInstance();
    // Asks the instrument and keeps no state of its own, because other steps switch the laser too.
    if (instrument.IsLaserPointerActive())
        instrument.DeactivateLaserPointer();
    else
        instrument.ActivateLaserPointer();
}

} // namespace QDXApplications
