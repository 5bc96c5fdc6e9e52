/*
 * Chains dialogs into a loop around the model's point cache: the cache is refilled from m_profile,
 * the progress dialog recalculates it against the current stage, and the panel shows the outcome.
 * Another stage or another profile leads back to the refill. In intersection mode a second loop
 * runs between timer and positioner: a tick aims at one crossing, the positioner's event starts
 * the timer again, and the next tick takes the other crossing. m_positioning holds back a new aim
 * while the telescope is still turning.
 */
#include "applications/profilescan/reevaluation/CTalVeroDirevalController.h"

#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/projectmanager/CDlgSelection.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/reevaluation/Aiming.h"
#include "applications/profilescan/reevaluation/CTalVeroDlgCalcProgress.h"
#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalPanelBase.h"
#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalSelection.h"
#include "platform/base/Angles.h"
#include "platform/base/Trace.h"

namespace QDXApplications
{

namespace
{

namespace Dialog
{
enum : int
{
    Selection = 1,
    Progress = 2,
    Panel = 3,
    Stage = 4,
    DesignProfile = 5
};
} // namespace Dialog

// Goes to the controller calls only, so it does not clash with Dialog::Progress, which is also 2
// but goes to the dialog calls.
constexpr int kPositionerId = 2;

/// Time to paint a mark on the rock.
constexpr std::chrono::milliseconds kPauseAtCrossing{3000};

} // namespace

// The positioner is handed to the base class once, here, and kept as a reference; the dialogs, by
// contrast, are created anew on each activation.
CTalVeroDirevalController::CTalVeroDirevalController(CMainModel* model, bool startWithSelection)
    : CControllerBase(model),
      m_startWithSelection(startWithSelection),
      m_positioner(AddController(kPositionerId, std::make_unique<TBL::PositTelescopeControllerC>())),
      m_mapDelegate(model),
      m_intersector(model)
{
    m_positioner.SetPositioningMode(TBL::PositioningMode::Normal, /*option=*/true);
}

void CTalVeroDirevalController::OnActivate()
{
    CControllerBase::OnActivate();
    m_savedStageId = getProjectHelper()->currentConstructionStage()->id();
    // Must be copied before the first showDialog: m_profile points to this copy at the start, and
    // showing the progress dialog overwrites the cache from it.
    m_runningProfile.assign(getTalVeroModel()->getPointCache());

    // Comes before the observers are attached, because it sets m_panel, whose subject and map view
    // are needed below.
    createDialogs();
    m_panelObserver.Attach(m_panel->GetSubject());
    m_timerObserver.Attach(m_timer.GetSubject());
    m_positionerObserver.Attach(m_positioner.GetSubject());
    m_mapDelegate.attachView(m_panel->getMapView());
    showDialog(m_startWithSelection ? Dialog::Selection : Dialog::Progress);
}

// The observers let go before the dialogs are deleted, since the panel's subject goes with its
// dialog. The stage and the cache are then put back to what OnActivate saved.
void CTalVeroDirevalController::OnDeactivate()
{
    m_panelObserver.Detach();
    m_timerObserver.Detach();
    m_positionerObserver.Detach();
    DeleteAllDialogs();
    m_panel = nullptr;

    // A halted scan goes on adding to its own points, against its own stage.
    getTalVeroModel()->getPointCache().assign(m_runningProfile);
    getProjectHelper()->setCurrentConstructionStageById(m_savedStageId);
    getMainModel()->setConstructionStageId(m_savedStageId);
    getMainModel()->updateLabelContext();
    CControllerBase::OnDeactivate();
}

void CTalVeroDirevalController::createDialogs()
{
    addDialog<CTalVeroDlgDirevalSelection>(Dialog::Selection);
    addDialog<CTalVeroDlgCalcProgress>(Dialog::Progress);
    addDialog<CDlgSelection>(Dialog::Stage, CDlgSelection::Purpose::ConstructionStage);
    addDialog<CDlgSelection>(Dialog::DesignProfile, CDlgSelection::Purpose::TheoreticalProfile);
    m_panel = &addDialog<CTalVeroDlgDirevalPanelBase>(Dialog::Panel);
    arrangeFunctionKeys();
}

void CTalVeroDirevalController::showDialog(int id)
{
    // Recalculating trims the cache, so each run has to start from the full profile. Otherwise
    // points dropped for one stage would still be missing under the next.
    if (id == Dialog::Progress)
        getTalVeroModel()->getPointCache().assign(*m_profile);
    if (id == Dialog::Panel)
    {
        m_mapDelegate.redrawWithSelection();
        refreshView();
    }
    SetActiveDialog(id);
    // Nothing else on the map tells one parallel from the next.
    if (id == Dialog::Panel && m_profile != &m_runningProfile)
        showStatus(CLabelProvider::captionValueText(Text::MeasuredProfile, m_profile->getName()));
    arrangeFunctionKeys();
}

// Decides the next step from the dialog that closed. Esc in the progress dialog returns to the
// selection if there was one, and ends the controller if not. Esc in the stage list goes straight
// back to the panel, as the cache still fits the unchanged stage. Closing the panel falls to the
// default and ends the controller.
void CTalVeroDirevalController::OnDialogClosed(int dialogId, int result)
{
    const bool confirmed = result == GUI::Result::Confirm;
    switch (dialogId)
    {
    case Dialog::Selection:
        if (confirmed && loadCurrentProfile())
            return showDialog(Dialog::Progress);
        // A confirmed selection gets here only when there is no profile to load; it then ends as
        // Back rather than as Confirm.
        return EndController(confirmed ? GUI::Result::Back : result);
    case Dialog::Progress:
        if (confirmed || m_startWithSelection)
            return showDialog(confirmed ? Dialog::Panel : Dialog::Selection);
        return EndController(result);
    case Dialog::Stage:
        return showDialog(confirmed ? Dialog::DesignProfile : Dialog::Panel);
    case Dialog::DesignProfile:
        // Also after Esc: the stage chosen just before is already the current one.
        return showDialog(Dialog::Progress);
    default:
        return EndController(result);
    }
}

void CTalVeroDirevalController::arrangeFunctionKeys()
{
    if (m_intersectionMode)
        return offerFunctionKeys({{Key::F1, Text::Stop}});
    offerFunctionKeys({{Key::F1, Text::Ok},
                       {Key::F2, Text::FiveBack},
                       {Key::F3, Text::PreviousPoint},
                       {Key::F4, Text::NextPoint},
                       {Key::F5, Text::FiveAhead},
                       {Key::F6, Text::Aim},
                       {Key::F11, Text::Crossings},
                       {Key::F12, Text::ChooseStage}});
}

// Hands the index and the mode to both the map and the values page, so that the two show the same
// point. Call it after changing either.
void CTalVeroDirevalController::refreshView()
{
    m_mapDelegate.setSelectedIndex(m_currentIndex);
    m_mapDelegate.setUseRecord(m_intersectionMode);
    m_mapDelegate.drawSelectedPoint();

    CTalVeroDlgDirevalInfo& info = m_panel->getInfoPage();
    info.setIndex(m_currentIndex);
    info.setIntersectionMode(m_intersectionMode);
    info.Refresh();
    arrangeFunctionKeys();
}

void CTalVeroDirevalController::OnF1()
{
    if (m_intersectionMode)
        stopIntersectionMode();
    else
        EndController(GUI::Result::Confirm);
}

void CTalVeroDirevalController::OnF12()
{
    showDialog(Dialog::Stage);
}

void CTalVeroDirevalController::onPanelEvent(int event)
{
    using Panel = CTalVeroDlgDirevalPanelBase;
    if (event == Panel::AimAtPoint)
        aimAtSelectedPoint();
    // The profile stays for as long as the laser shows its crossings.
    else if ((event == Panel::NextProfile || event == Panel::PreviousProfile) && !m_intersectionMode)
        switchProfile(event == Panel::NextProfile);
}

// Keeps a pointer into the profile cache, not a copy. On failure m_profile stays as it was.
bool CTalVeroDirevalController::loadCurrentProfile()
{
    const CProfileCache& profiles = getTalVeroModel()->getProfileCache();
    if (profiles.currentIndex() < 0 || profiles.currentIndex() >= profiles.count())
        return false;
    m_profile = profiles.get(profiles.currentIndex());
    return true;
}

void CTalVeroDirevalController::switchProfile(bool forward)
{
    CProfileCache& profiles = getTalVeroModel()->getProfileCache();
    const int index = profiles.currentIndex();
    // Stops at either end instead of wrapping as moveIndex does: with 3 profiles and index 2,
    // going forward does nothing.
    if (profiles.count() < 2 || (forward ? index >= profiles.count() - 1 : index <= 0))
        return;

    profiles.setCurrentIndex(forward ? index + 1 : index - 1);
    if (HALTools::Verify(loadCurrentProfile(), "currentMeasprofIndex<numProfilesInCache && currentMeasprofIndex >=0"))
        showDialog(Dialog::Progress);
}

// A step past an end lands on the opposite end, whatever its length: with 30 points, 28 + 5 = 33
// gives 0, and 2 - 5 = -3 gives 29. This also brings back an index left too high by a shorter
// profile. With an empty cache the index is kept.
void CTalVeroDirevalController::moveIndex(int delta)
{
    if (const int last = getTalVeroModel()->getPointCache().count() - 1; last >= 0)
    {
        m_currentIndex += delta;
        if (m_currentIndex < 0)
            m_currentIndex = last;
        else if (m_currentIndex > last)
            m_currentIndex = 0;
    }
    refreshView();
}

void CTalVeroDirevalController::aimAtSelectedPoint()
{
    const CPointCache& cache = getTalVeroModel()->getPointCache();
    if (m_positioning || !cache.contains(m_currentIndex))
        return;
    double hz = 0.0;
    double v = 0.0;
    anglesToAimAt(*getMainModel(), cache.getPoint(m_currentIndex), hz, v);
    activatePositioner(hz, v);
}

// Finds both crossings before it changes any state, so a failure leaves the panel in its former
// mode. If the telescope is already turning, aimAtCrossing returns at once, and the event at the
// end of that movement starts the timer instead.
void CTalVeroDirevalController::startIntersectionMode()
{
    if (!getTalVeroModel()->getPointCache().contains(m_currentIndex))
        return;
    if (!m_intersector.intersect(m_crossings, m_currentIndex))
        return showError(Message::NoCrossing, Text::NoCrossing);

    // Set before the first aim, because refreshView passes the mode on and onPositionerEvent tests
    // it to keep the loop going.
    m_intersectionMode = true;
    arrangeFunctionKeys();
    m_mapDelegate.setRecord(&m_crossings);
    m_panel->getInfoPage().setResult(&m_crossings);
    aimAtCrossing();
}

void CTalVeroDirevalController::stopIntersectionMode()
{
    m_timer.Stop();
    // Also ends the loop when the telescope is still turning: its event then finds the mode off
    // and does not start the timer again.
    m_intersectionMode = false;
    m_mapDelegate.clearRecord();
    refreshView();
}

void CTalVeroDirevalController::aimAtCrossing()
{
    // A tick during a movement is dropped before the toggle; otherwise the display would show one
    // crossing while the laser goes to the other.
    if (m_positioning)
        return;
    toggleCrossing();
    refreshView();
    const CTalveroDirevalResult::Crossing& crossing = m_crossings.crossing(m_firstCrossing);
    activatePositioner(crossing.hz, crossing.v);
}

// The flag is flipped before it is used, so its initial true makes the first aim go to the
// crossing for false. Map and values page get the same side, and show it with the next refresh.
void CTalVeroDirevalController::toggleCrossing()
{
    m_firstCrossing = !m_firstCrossing;
    m_mapDelegate.setShowFirstOfRecord(m_firstCrossing);
    m_panel->getInfoPage().setSide(m_firstCrossing);
}

void CTalVeroDirevalController::activatePositioner(double hz, double v)
{
    Utilities::TracePrintf("Activate Positioner ------>NOW\n");
    // Set before the positioner starts, so that an event raised during the start clears the flag
    // and is not overwritten.
    m_positioning = true;
    m_positioner.SetTargetAngles(Math::WrapAngle(hz), Math::WrapAngle(v));
    SetActiveController(kPositionerId);
}

// Takes any event of the positioner as the end of the movement. The pause therefore counts from
// then, not from the aim: a turn of 4 seconds is still followed by the full 3.
void CTalVeroDirevalController::onPositionerEvent()
{
    m_positioning = false;
    if (m_intersectionMode)
        m_timer.Start(kPauseAtCrossing);
    else
        m_timer.Stop();
}

} // namespace QDXApplications
