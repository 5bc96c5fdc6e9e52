/*
 * Turns keys, timer shots and instrument callbacks into requested states for m_pMState, and gives
 * that state machine the steps it calls back for: locating a point, storing it and reporting.
 * Activation creates the machine and lets the timer turn the telescope to the start; F1 then
 * requests StartMeas. From there the scan drives itself: a finished distance arrives in
 * onDistanceDone, the machine has the point located and stored, and it aims at the next direction.
 * Most keys act differently, or not at all, depending on whether the machine is halted.
 */
#include "applications/profilescan/measuring/CTalVeroMeasControllerProfBase.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"
#include "platform/base/Trace.h"
#include "platform/instrument/TpsFacade.h"

#include <utility>

namespace QDXApplications
{

using Utilities::TracePrintf;

/// Takes a step out of the callback that caused it.
constexpr std::chrono::milliseconds kAfterCallback{10};

CTalVeroMeasControllerProfBase::CTalVeroMeasControllerProfBase(CMainModel* model) : CTalVeroMeasController(model)
{
    Register();
}

void CTalVeroMeasControllerProfBase::OnActivate()
{
    // The machine must exist before the base class activates, because arrangeFunctionKeys and
    // onStepFractionChanged dereference m_pMState without a check.
    m_pMState = std::make_unique<CTalVeroMeasState>(*this);
    CTalVeroMeasController::OnActivate();
    getTalVeroModel()->getPointCache().setName(tokenText(Text::StationProfileName));
    getTalVeroModel()->getProfileCache().clear();
    m_startPending = true;
    timer().StartOnce(kAfterCallback);
}

void CTalVeroMeasControllerProfBase::OnDeactivate()
{
    Unregister();
    CTalVeroMeasController::OnDeactivate();
}

// One timer serves two steps, told apart by m_startPending. If startScan has already made the
// turn, a shot still due finds the flag down and the machine not Finished, and does nothing.
void CTalVeroMeasControllerProfBase::onTimer()
{
    if (m_startPending)
        turnToStart();
    else if (m_pMState->isState(TMeasState::Finished) && isPanelShown()) // Unless a key came first.
        askHowToContinue();
}

void CTalVeroMeasControllerProfBase::turnToStart()
{
    m_startPending = false;
    announcePositioning();
    m_pMState->applyState(TMeasState::Init);
}

void CTalVeroMeasControllerProfBase::announcePositioning()
{
    m_announcePosition = true;
    showStatus(Text::PositioningTelescope);
}

void CTalVeroMeasControllerProfBase::onPositioningDone(TBL::Completion /*completion*/)
{
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::onPositioningDone IN\n");
    // Only the first completion after announcePositioning is reported; the many aiming moves of a
    // running scan stay silent.
    if (std::exchange(m_announcePosition, false))
    {
        TracePrintf("GetActiveDialog()->ShowMsg(StringC(nQDXAppId, M_INITIAL_POS_DONE_TOK));\n");
        showStatus(Text::TelescopeInPosition);
    }
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::onPositioningDone OUT\n");
}

void CTalVeroMeasControllerProfBase::onDistanceDone(ABL::ReturnCode code)
{
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::onDistanceDone IN\n");
    if (const auto error = std::exchange(m_distanceError, std::nullopt))
        showDistanceError(*error);

    // Distances taken for a single point must not drive the scan. Nor may a late answer after a
    // stop: a failure passed on then would lead through ApplyStep to the next aim and set the
    // halted scan moving again.
    if (!m_singlePointPending && !m_pMState->isHalted())
    {
        if (code == ABL::RC_OK)
            applyTraced(TMeasState::DistanceSuccess);
        else
            applyTraced(code == ABL::RC_ABORT ? TMeasState::StopAll : TMeasState::DistanceFailure);
    }
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::onDistanceDone OUT\n");
}

void CTalVeroMeasControllerProfBase::applyTraced(TMeasState::Type state)
{
    TracePrintf("m_pMState->applyState(TMeasState::%s)\n", TMeasState::name(state));
    m_pMState->applyState(state);
}

bool CTalVeroMeasControllerProfBase::onMeasError(TPI::MeasError error)
{
    // Told only with the completion, whose plain "no distance" would wipe it from the status line unread.
    m_distanceError = error;
    return true;
}

// The setting to ignore distance errors silences NoTarget and WeakSignal alone. With it on, a weak
// signal shows nothing, while TooShort still gets its status text and other errors still go to
// HandleError.
void CTalVeroMeasControllerProfBase::showDistanceError(TPI::MeasError error)
{
    const bool noEcho = error == TPI::MeasError::NoTarget || error == TPI::MeasError::WeakSignal;
    if (error == TPI::MeasError::TooShort)
        showStatus("Distance too short ignored!");
    else if (!noEcho || !getTalVeroModel()->getIgnoreDistanceErrors())
        HandleError(error);
}

void CTalVeroMeasControllerProfBase::calcMeasuredPoint()
{
    locateMeasuredPoint(getMainModel()->getMeasuredPoint());
    onMeasurementResult();
}

// Needs calcMeasuredPoint to have run for the same measurement, since it copies the model's
// measured tunnel point. The job comes first, so a point it refused never reaches the caches or
// the map.
bool CTalVeroMeasControllerProfBase::storePoint()
{
    TracePrintf("Trying to store...\n");
    if (!storeOrTell())
        return false;

    CTalVeroModel& scan = *getTalVeroModel();
    CPointCache& points = scan.getPointCache();
    points.addPoint(getMainModel()->getMeasuredPoint(), /*radialCorrection=*/0.0);
    *points.getTunnelPoint(points.count() - 1) = scan.getMeasuredTunnelPoint();
    // The measurement cache holds the directions that parallels repeat. Adding to it here would
    // move the end that nextParallelDirection counts towards, and the parallel would go on
    // repeating its own points.
    if (!m_pMState->isParallel())
    {
        const TPI::MeasDataC sight = currentAngles();
        scan.getMeasCache().addMeasurement(
            sight, scan.isSinglePoint() ? 0.0 : m_pMState->stepAngleAt(sight.GetSlopeDistance()));
    }
    redrawMap();
    onMeasurementResult();
    return true;
}

void CTalVeroMeasControllerProfBase::storeSinglePoint(int result, bool distanceMeasured, const StringC& text)
{
    // Cleared for each outcome, Esc included; left set, it would make onDistanceDone ignore the
    // next scan's distances.
    m_singlePointPending = false;
    if (result != GUI::Result::Confirm)
        return;
    if (!distanceMeasured)
        return showStatus(Text::NothingToStore);
    if (!requireDistance())
        return;

    CTalVeroModel& scan = *getTalVeroModel();
    calcMeasuredPoint();
    scan.setRemark(text);
    // Marks just this one store. If the flag stayed set, later scan points would be cached with a
    // step angle of zero.
    scan.setSinglePoint(true);
    storePoint();
    scan.setRemark({});
    scan.setSinglePoint(false);
}

void CTalVeroMeasControllerProfBase::showCorrectionMessage(int attempt)
{
    showStatus(tokenText(Text::CorrectingAim) + StringC::Format(" (%d)", attempt));
}

// Once storing has begun, the new settings only reinitialise the stepper and the telescope stays
// where it is. Before that, the profile is set up afresh and the telescope turns to the new start.
void CTalVeroMeasControllerProfBase::onSetupChanged()
{
    if (wasStoreAttempted())
        m_pMState->applyState(TMeasState::SetupChange);
    else
        turnToStart();
}

void CTalVeroMeasControllerProfBase::showParallelSetup(bool startsSeries)
{
    // Kept until the dialog closes, when onParallelSetupClosed needs it to choose between starting
    // a series and updating the running one.
    m_parallelStart = startsSeries;
    showDialog(Dialog::ParallelSetup);
}

void CTalVeroMeasControllerProfBase::onParallelSetupClosed(int result)
{
    if (result != GUI::Result::Confirm)
        return;
    getMainModel()->writePersistentData();
    if (!m_parallelStart)
        m_pMState->updateParallelSetup();
    else if (getTalVeroModel()->getMeasCache().count() == 0)
        showStatus(Text::NoProfileToRepeat);
    else
        m_pMState->applyState(TMeasState::StartParallelMeas);
}

// The machine calls this while still inside applyState, before its state has become Finished. The
// question therefore waits for the timer, which checks for that state. A profile outside a
// parallel series ends without a question.
void CTalVeroMeasControllerProfBase::onStepsFinished()
{
    if (getTalVeroModel()->isMeasurementStarted())
        timer().StartOnce(kAfterCallback);
}

void CTalVeroMeasControllerProfBase::askHowToContinue()
{
    TpsFacade::GetInstance().ActivateLaserPointer();
    const bool reevaluation = canReevaluate() && getMainModel()->getStationTunnelPoint()->isAxisValid();
    CMessageDialog question(GUI::MessageKind::Information, Message::HowToContinue, GUI::MessageButtons::Custom,
                            reevaluation ? Text::AskEndParallelsOrEvaluate : Text::AskEndOrParallels);
    question.offerFunctionKeys(
        {{Key::F1, Text::EndScan}, {Key::F3, Text::Parallels}, {Key::F5, Text::Reevaluate, reevaluation}});
    question.DoModal();

    // F1 has no branch of its own: ending is the confirmed case, tested after F3 and F5.
    if (question.GetPressedKey() == Key::F3)
        showParallelSetup(/*startsSeries=*/true);
    else if (question.GetPressedKey() == Key::F5 && reevaluation)
        startReevaluation(/*fromKey=*/false);
    else if (question.IsConfirmed())
        EndController(GUI::Result::Back);
}

// A vertical scan in profile scanning mode qualifies. A horizontal one does so only where the
// heading is a shaft, and in other application modes neither does.
bool CTalVeroMeasControllerProfBase::canReevaluate() const
{
    return getMainModel()->getApplicationMode() == ApplicationMode::ProfileScanning &&
           (getTalVeroModel()->getScanType() != ScanType::Horizontal || isShaftHeading(*getProjectHelper()));
}

void CTalVeroMeasControllerProfBase::startReevaluation(bool fromKey)
{
    if (!m_pMState->isHalted())
        return;
    // Saved angles also record where the request came from: with them onReevaluationEnded turns
    // the telescope back, without them it asks again how to continue.
    m_savedAngles = fromKey ? std::optional(currentAngles()) : std::nullopt;
    TpsFacade::GetInstance().ActivateLaserPointer();
    runReevaluation(/*startWithSelection=*/!fromKey);
}

void CTalVeroMeasControllerProfBase::onReevaluationEnded()
{
    if (!m_savedAngles)
        return onStepsFinished();
    announcePositioning();
    setBothangles(m_savedAngles->GetHz(), m_savedAngles->GetV());
}

void CTalVeroMeasControllerProfBase::arrangeFunctionKeys()
{
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::arrangeFunctionKeys IN\n");
    if (GetActiveDialogId() == Dialog::Panel && !m_pMState->isHalted())
    {
        TracePrintf("NOT m_pMState->isHalted()\n");
        offerFunctionKeys({{Key::F1, Text::Stop}, {Key::F2, Text::Pause}});
    }
    else if (GetActiveDialogId() == Dialog::Panel)
    {
        TracePrintf("m_pMState->isHalted()\n");
        const bool inSeries = getTalVeroModel()->isMeasurementStarted();
        offerFunctionKeys({{Key::F1, Text::Start},
                           {Key::F2, Text::SinglePoint},
                           {Key::F3, Text::Settings},
                           {Key::F4, Text::Parallels, !inSeries && wasStoreAttempted()},
                           {Key::F4, Text::NextParallel, inSeries && !m_pMState->isState(TMeasState::Finished)},
                           {Key::F8, Text::EnterRemark},
                           {Key::F12, Text::Reevaluate, canReevaluate()}});
    }
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::arrangeFunctionKeys OUT\n");
}

void CTalVeroMeasControllerProfBase::OnF1()
{
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::OnF1Pressed IN\n");
    dimLaserPointer();
    if (m_pMState->isHalted())
        startScan();
    else
        applyTraced(TMeasState::StopAll);
    TracePrintf("QDXApplications::CTalVeroMeasControllerProfBase::OnF1Pressed OUT\n");
}

void CTalVeroMeasControllerProfBase::startScan()
{
    // A quick F1 must not start before the profile's plane and start are set.
    if (m_startPending)
        turnToStart();
    // Settings that were left by Esc may have brought a step of zero into this position.
    if (!m_pMState->advances())
        return showError(Message::StepIsZero, Text::StepIsZero);

    activateMeasConfig();
    applyTraced(TMeasState::StartMeas);
}

void CTalVeroMeasControllerProfBase::OnF2()
{
    if (!m_pMState->isHalted())
        return pauseScan();
    // Set before the dialog opens, so that distances measured from it bypass the state machine;
    // storeSinglePoint clears it.
    m_singlePointPending = true;
    showDialog(Dialog::SinglePoint);
}

// With the machine halted first, a distance still under way is dropped by onDistanceDone.
// ReStartMeas takes the same path as StartMeas, so a plain profile steps on from a direction it
// already holds instead of measuring it twice.
void CTalVeroMeasControllerProfBase::pauseScan()
{
    m_pMState->applyState(TMeasState::StopAll);
    TpsFacade::GetInstance().ActivateLaserPointer();
    showInformation(Message::ScanPaused, Text::ScanPaused);
    m_pMState->applyState(TMeasState::ReStartMeas);
}

void CTalVeroMeasControllerProfBase::OnF3()
{
    if (!m_pMState->isHalted())
        return;
    TpsFacade::GetInstance().ActivateLaserPointer();
    if (getTalVeroModel()->isMeasurementStarted())
        showParallelSetup(/*startsSeries=*/false);
    else
        showDialog(Dialog::ProfileSetup);
}

// Outside a series F4 opens the setup for one. Within a series it gives up the rest of the current
// parallel: what was measured is filed, then the next parallel or the second side begins, or the
// series finishes.
void CTalVeroMeasControllerProfBase::OnF4()
{
    if (!m_pMState->isHalted())
        return;
    if (!getTalVeroModel()->isMeasurementStarted())
        return showParallelSetup(/*startsSeries=*/true);
    m_pMState->applyState(TMeasState::NextChild);
    // Skipping the last parallel goes from halted to halted, and leaves nothing to skip.
    arrangeFunctionKeys();
}

void CTalVeroMeasControllerProfBase::OnF8()
{
    if (m_pMState->isHalted())
        showDialog(Dialog::Remark);
}

} // namespace QDXApplications
