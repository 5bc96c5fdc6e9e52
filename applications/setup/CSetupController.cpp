/*
 * Leads the surveyor through a station setup: measure targets, calculate, verify, set the station.
 * Pages close with a result, OnDialogClosed turns it into the next step, and showDialog both shows
 * a page and starts what the instrument has to do for it. Measuring is asynchronous: requests are
 * answered in onPositioningDone and onDistanceDone, which store the sight and close the active
 * page. In automatic mode these callbacks form a loop of levelling, searching and measuring until
 * the round is complete. The measurements and matches live in the setup model and are cleared
 * whenever the setup is left.
 */
#include "applications/setup/CSetupController.h"

#include "applications/framework/storage/CDbAccess.h"
#include "applications/setup/CSetupDlgConfiguration.h"
#include "applications/setup/CSetupMenu.h"
#include "applications/setup/CSetupModel.h"
#include "applications/setup/SetupLog.h"
#include "applications/setup/dialogs/MeasuringDialogs.h"
#include "applications/setup/dialogs/SetupResult.h"
#include "applications/setup/dialogs/WizardPages.h"
#include "applications/setup/station/MeasuredTargets.h"
#include "applications/setup/station/StationCalculation.h"
#include "applications/setup/station/StationSetting.h"
#include "business/calculators/TunnelmeterHelper.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/gui/Hourglass.h"
#include "platform/instrument/CurrentMeasurementProvider.h"
#include "platform/instrument/InstrumentCommands.h"
#include "platform/instrument/SurveyMath.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplications
{

namespace
{

namespace Dialog
{
enum : int
{
    Menu = 1,
    Configuration = 2,
    Measure = 3,
    MeasureAutomatic = 4,
    Calculate = 5,
    Measuring = 6,
    Searching = 7,
    VerifyPosition = 8,
    VerifyPointId = 9,
    SetPosition = 10
};
} // namespace Dialog

/// Beyond this the surveyor is warned that identifying may take long.
constexpr int kManyControlPoints = 500;

constexpr double kHalfGon = GeoMath::ConvertAngleToRadians(0.5);
/// Two faces that differ by more have not seen the same target.
constexpr Math::TwoFaceTolerances kSameTargetInBothFaces{.hz = kHalfGon, .v = kHalfGon, .slopeDistance = 0.5};

// These three results mean that a page was left; OnDialogClosed takes other results for steps of
// the wizard.
bool isPlatformResult(int result)
{
    return result == GUI::Result::Confirm || result == GUI::Result::Back || result == GUI::Result::Abort;
}

/// Turns clockwise to the next prism, ahead of the request that follows.
void startTargetSearch()
{
    ABL::CommandRegistryC::Instance().ExecuteCommand(ABL::kTargetSearchCommand);
}

} // namespace

// The starter decides where the setup begins and where it returns to: its own menu, or the
// application that called it.
CSetupController::CSetupController(CMainModel* model, Application::Id starter)
    : CMeasControllerBase(model), m_starter(starter), m_selectedMenuItem(CSetupMenu::Settings)
{
    addMeasStartGuard(Application::Setup,
                      "AddGuardController( CMainController::TControllers::Setup, CreateMeasStartController() )");
}

CSetupController::~CSetupController()
{
    // Stops a running measurement and empties the model, so the main model must still exist when
    // the controller is destroyed.
    resetMeasurements();
}

void CSetupController::OnActivate()
{
    // The dialogs must exist before the observer is attached, because the subject belongs to the
    // menu.
    createDialogs();
    m_menuObserver.Attach(m_menu->GetSubject());

    const GUI::HourglassC busy;
    CMeasControllerBase::OnActivate();
    if (readControlPoints())
        checkNumberOfControlPoints();
    else
        showError(Message::ControlPointCount, Text::ControlJobUnreadable);
    getMainModel()->readPersistentData();
    getMainModel()->restoreLastProject();
    logSetupStarted(*getSetupModel());
}

void CSetupController::OnDeactivate()
{
    // Detached while the menu still exists. The page pointers set in createDialogs are not to be
    // used after the dialogs are deleted.
    m_menuObserver.Detach();
    DeleteAllDialogs();
    TpsFacade::GetInstance().DeactivateLaserPointer();
    CMeasControllerBase::OnDeactivate();
}

void CSetupController::OnChildControllerEnded(int /*childId*/, int /*result*/)
{
    // Only the guard could end here, and then there is no instrument to set up.
    getMainModel()->writePersistentData();
    // The instrument's laser pointer could still be on, so it is switched off on this way out too.
    TpsFacade::GetInstance().DeactivateLaserPointer();
    CMeasControllerBase::OnDeactivate();
}

void CSetupController::onStart()
{
    // Called from another application, the setup skips its menu and goes straight to measuring.
    if (m_starter == Application::Setup)
        showDialog(Dialog::Menu);
    else
        showFirstPage();

    // The page for automatic measuring needs no aiming by eye, so the pointer stays off there.
    if (GetActiveDialogId() != Dialog::MeasureAutomatic)
        TpsFacade::GetInstance().ActivateLaserPointer();
}

// The dialogs that are filled from here are also kept as pointers; the others are reached by their
// identifier alone.
void CSetupController::createDialogs()
{
    m_menu = &addDialog<CSetupMenu>(Dialog::Menu);
    addDialog<CSetupDlgConfiguration>(Dialog::Configuration);
    m_measurePage = &addDialog<CSetupDlgWizardPageMeasure>(Dialog::Measure, Text::AimAndPress);
    addDialog<CSetupDlgWizardPageMeasureAutomatic>(Dialog::MeasureAutomatic);
    addDialog<CSetupDlgMeasuring>(Dialog::Measuring);
    addDialog<CSetupDlgMeasuringAutomatic>(Dialog::Searching);
    m_calculatePage = &addDialog<CSetupDlgWizardPageCalculate>(Dialog::Calculate, Text::AllTargetsMeasured);
    m_verifyPositionPage = &addDialog<CSetupDlgWizardPageVerifyPosition>(Dialog::VerifyPosition, Text::CheckPosition);
    m_verifyPointIdPage = &addDialog<CSetupDlgWizardPageVerifyPointID>(Dialog::VerifyPointId, Text::CheckBacksight);
    m_setPositionPage = &addDialog<CSetupDlgWizardPageSetPosition>(Dialog::SetPosition);
}

// The old points are dropped even if reading fails, so the model never mixes points of two reads.
// The status line then shows the number that did arrive.
bool CSetupController::readControlPoints()
{
    std::map<StringC, QDX::Calculations::ENHPoint> points;
    const bool wasRead = HALTools::Verify(getMainModel()->getDbAccess()->readAllPointsFromControlJob(points), "false");

    CSetupModel& model = *getSetupModel();
    model.clearControlPoints();
    for (const auto& [id, point] : points)
        model.addControlPoint(id, point);
    showStatus(sentence({StringC::Format("%d", model.getNumberOfControlPoints()), Text::ControlPointsRead}));
    return wasRead;
}

// Both messages only inform, and the setup goes on. The limit itself is still accepted: 500 points
// give no message, 501 do.
void CSetupController::checkNumberOfControlPoints()
{
    const int count = getSetupModel()->getNumberOfControlPoints();
    if (count < requiredNumberOfPoints())
        showInformation(Message::ControlPointCount, Text::TooFewControlPoints);
    else if (count > kManyControlPoints)
        showInformation(Message::ControlPointCount, Text::TooManyControlPoints);
}

void CSetupController::onMenuEvent(int event, int item)
{
    if (event != GUI::Event::ItemChosen)
        return;
    if (!HALTools::Verify(item == CSetupMenu::Settings || item == CSetupMenu::Measure, "false"))
        return;

    // Remembered so that showDialog can select the same item when the surveyor comes back to the
    // menu.
    m_selectedMenuItem = item;
    closeActiveDialog(item == CSetupMenu::Settings ? SetupResult::Configure : SetupResult::Begin);
}

void CSetupController::OnDialogClosed(int dialogId, int result)
{
    if (isPlatformResult(result))
        onDialogLeft(dialogId, result);
    else
        onWizardStep(dialogId, result);
}

// Handles pages that were left by confirming, going back or aborting. Configuration and measuring
// lead back to the page before them, while leaving another wizard page ends the whole setup.
void CSetupController::onDialogLeft(int dialogId, int result)
{
    switch (dialogId)
    {
    case Dialog::Menu:
        getMainModel()->writePersistentData();
        break;
    case Dialog::Configuration:
        // Settings are written only when confirmed; the menu follows in either case.
        if (result == GUI::Result::Confirm)
            getMainModel()->writePersistentData();
        showDialog(Dialog::Menu);
        break;
    case Dialog::Measuring:
        // The request has to be stopped before the page changes, as its completion closes
        // whichever page is active.
        cancelMeasuring();
        showDialog(Dialog::Measure);
        break;
    case Dialog::Measure:
    case Dialog::MeasureAutomatic:
    case Dialog::Searching:
    case Dialog::Calculate:
    case Dialog::VerifyPosition:
    case Dialog::VerifyPointId:
    case Dialog::SetPosition:
        leaveSetup();
        break;
    default:
        HALTools::ReportAssertion("false");
    }
}

// Maps a closed page and its result to the next page. By hand the path is Measure, Measuring, and
// back to Measure until enough targets are stored, then Calculate. In automatic mode Searching
// follows itself after a failed search and ends with onSearchDone. A pair that is not listed is
// reported and changes nothing.
void CSetupController::onWizardStep(int dialogId, int result)
{
    // Compares page and result together, since results such as Verified and Discard are shared by
    // several pages.
    const auto closed = [&](int dialog, int with) { return dialogId == dialog && result == with; };

    if (closed(Dialog::Menu, SetupResult::Configure))
        showDialog(Dialog::Configuration);
    else if (closed(Dialog::Menu, SetupResult::Begin))
        beginFromMenu();
    else if (closed(Dialog::Measure, SetupResult::MeasureTarget))
        showDialog(Dialog::Measuring);
    else if (closed(Dialog::Measuring, SetupResult::TargetDone))
        showDialog(hasEnoughTargets() ? Dialog::Calculate : Dialog::Measure);
    else if (closed(Dialog::MeasureAutomatic, SetupResult::StartSearch) ||
             closed(Dialog::Searching, SetupResult::SearchFailed))
        showDialog(Dialog::Searching);
    else if (closed(Dialog::Searching, SetupResult::SearchDone))
        onSearchDone();
    else if (closed(Dialog::Calculate, SetupResult::Calculate))
        calculate();
    else if (closed(Dialog::VerifyPosition, SetupResult::Verified))
        showDialog(Dialog::VerifyPointId);
    else if (closed(Dialog::VerifyPointId, SetupResult::Verified))
        showDialog(Dialog::SetPosition);
    else if (closed(Dialog::SetPosition, SetupResult::SetStation))
        finishSetup(setStation(*getSetupModel(), *getMainModel()->getDbAccess()));
    else if (closed(Dialog::VerifyPosition, SetupResult::Discard) ||
             closed(Dialog::VerifyPointId, SetupResult::Discard) || closed(Dialog::SetPosition, SetupResult::Discard))
        leaveSetup();
    else
        HALTools::ReportAssertion("false");
}

void CSetupController::showDialog(int id)
{
    // The page becomes active before its work starts, because onPositioningDone looks at the
    // active page and a finished measurement closes it.
    SetActiveDialog(id);

    CSetupModel& model = *getSetupModel();
    switch (id)
    {
    case Dialog::Menu:
        return m_menu->selectItem(m_selectedMenuItem);
    case Dialog::Configuration:
    case Dialog::MeasureAutomatic:
        return;
    case Dialog::Measure:
        // The surveyor aims by it, and a prism that was not measured to the end has left it off.
        TpsFacade::GetInstance().ActivateLaserPointer();
        return m_measurePage->showCounts(model.getNumberOfMeasurements(), requiredNumberOfPoints());
    case Dialog::Measuring:
        return measureTarget();
    case Dialog::Searching:
        return levelTelescopeForSearch();
    case Dialog::Calculate:
        return m_calculatePage->showCount(model.getNumberOfMeasurements());
    case Dialog::VerifyPosition:
        return showStationOnAxis();
    case Dialog::VerifyPointId:
        m_verifyPointIdPage->showBacksight(backsightControlPointId(model));
        return aimAtBacksight();
    case Dialog::SetPosition:
        // This page is reached with an accepted result after both checks, or directly from
        // calculate with a rejected one; the flag tells it which.
        return m_setPositionPage->showResult(m_resultAccepted);
    default:
        HALTools::ReportAssertion("false");
    }
}

void CSetupController::beginFromMenu()
{
    writeSetupLogSeparator(*getSetupModel());
    logSetupConfiguration(*getSetupModel());
    showFirstPage();
}

void CSetupController::showFirstPage()
{
    showDialog(getSetupModel()->getAutomaticMode() ? Dialog::MeasureAutomatic : Dialog::Measure);
}

// The measurements are cleared before control passes on, so the next setup starts without targets.
void CSetupController::leaveSetup()
{
    resetMeasurements();
    if (m_starter == Application::Setup)
        showDialog(Dialog::Menu);
    else
        SetActiveController(m_starter);
}

// By the time this runs setStation has already used the measurements, so leaveSetup may clear
// them. The event is sent after the return to the starter, and only if another application started
// the setup and the station was set.
void CSetupController::finishSetup(bool stationSet)
{
    showStatus(stationSet ? Caption(Text::StationSet) : Caption("Position not set!"));
    leaveSetup();
    if (stationSet && m_starter != Application::Setup)
        getSubject().Notify(kEventStationSet, ABL::kStationWasSet);
}

// Requests one face of a target. With no first face kept, it measures where the telescope points;
// otherwise it turns to the same target in the other face and measures there. onDistanceDone calls
// it again for that second face.
void CSetupController::measureTarget()
{
    const CSetupModel& model = *getSetupModel();
    if (model.getMeasMode() == QDXApplicationsData::TEdmKind::Reflectorless)
    {
        setMeasConfig(TPI::EdmType::Reflectorless, TPI::EdmMode::Standard, TPI::TargetMode::Manual, /*option=*/true,
                      kMeasIntOption);
    }
    else
    {
        setMeasConfig(TPI::EdmType::Prism, TPI::EdmMode::Standard, TPI::TargetMode::Automatic, /*option=*/true,
                      kMeasIntOption);
        setReflectorName(model.getReflector());
        // The pointer is off while a prism is measured; in manual mode onDistanceDone switches it
        // on again after a success.
        TpsFacade::GetInstance().DeactivateLaserPointer();
    }

    if (!m_firstFace)
        return measDistance();

    const GUI::HourglassC busy;
    const TPI::MeasDataC secondFace = Math::OtherFace(*m_firstFace);
    positionAndMeasDistance(secondFace.GetHz(), secondFace.GetV());
}

// Brings the telescope to the horizon and keeps its horizontal direction. The vertical angle is a
// quarter circle, 90 degrees, in face one and 360 - 90 = 270 degrees in face two, so the
// instrument doesn't change face.
void CSetupController::levelTelescopeForSearch()
{
    constexpr double kLevelInFaceOne = Math::kQuarterCircle;
    constexpr double kLevelInFaceTwo = Math::kFullCircle - kLevelInFaceOne;

    const GUI::HourglassC busy;
    const TPI::MeasDataC sight = TPI::CurrentMeasurementProviderC::Instance().GetMeasData();
    setBothangles(sight.GetHz(), sight.GetFace() == SDI::Face::One ? kLevelInFaceOne : kLevelInFaceTwo);
}

void CSetupController::onPositioningDone(TBL::Completion /*completion*/)
{
    // Other movements must not start a search: aimAtBacksight, for one, turns the telescope
    // through the same setBothangles while another page is active.
    if (!getSetupModel()->getAutomaticMode() || GetActiveDialogId() != Dialog::Searching)
        return;

    startTargetSearch();
    measureTarget();
}

// Completes one face of a measurement. With two faces the first success only keeps the sight and
// asks for the other face; the second forms the mean, and only that is stored. With one face the
// sight is stored at once.
void CSetupController::onDistanceDone(ABL::ReturnCode code)
{
    if (code != ABL::RC_OK)
        return onMeasurementFailed();

    const CSetupModel& model = *getSetupModel();
    if (!model.getAutomaticMode())
        TpsFacade::GetInstance().ActivateLaserPointer();

    TPI::MeasDataC sight = currentAngles();
    if (model.getMeasureTwoFaces())
    {
        if (!m_firstFace)
        {
            m_firstFace = sight;
            return measureTarget();
        }
        // On success sight holds the mean of both faces. Faces that differ by more than the
        // tolerances count as a failed measurement, and neither is kept.
        if (Math::MeanOfTwoFaces(currentAngles(), *m_firstFace, sight, kSameTargetInBothFaces) !=
            Math::TwoFaceStatus::Ok)
            return onMeasurementFailed();
        // Left in place, it would make the next measureTarget turn to the other face of the target
        // just finished.
        deleteFirstFaceMeasurement();
    }

    if (model.getAutomaticMode())
        storeAutomaticMeasurement(sight);
    else
        storeManualMeasurement(sight);
}

void CSetupController::storeManualMeasurement(const TPI::MeasDataC& sight)
{
    if (isTargetAlreadyMeasured(*getSetupModel(), sight))
        showInformation(Message::Target, Text::TargetAlreadyMeasured);
    else
        storeAndCountTarget(sight);
    // A target measured twice also ends the page as done. The count hasn't grown, so onWizardStep
    // decides by the targets already stored.
    closeActiveDialog(SetupResult::TargetDone);
}

void CSetupController::storeAutomaticMeasurement(const TPI::MeasDataC& sight)
{
    // A known target means that the search has come round to where it was before. That sight isn't
    // stored again, and neither is one that arrives after the round is complete.
    if (isTargetAlreadyMeasured(*getSetupModel(), sight) || isSearchRoundComplete(*getSetupModel()))
        return closeActiveDialog(SetupResult::SearchDone);

    storeAndCountTarget(sight);
    // Starts the next pass of the loop; onPositioningDone goes on from there.
    levelTelescopeForSearch();
}

void CSetupController::storeAndCountTarget(const TPI::MeasDataC& sight)
{
    CSetupModel& model = *getSetupModel();
    storeTarget(model, sight);
    showStatus(sentence({Text::TargetStored, StringC::Format("(%d)", model.getNumberOfMeasurements())}));
}

void CSetupController::onMeasurementFailed()
{
    showStatus(Text::MeasurementFailed);
    // A first face kept from the failed attempt must not be paired with the next target.
    deleteFirstFaceMeasurement();
    showInformation(Message::Target, Text::TargetNotMeasured);
    // Automatic mode searches again. In manual mode the result is the same as after a success, so
    // the number of stored targets picks the next page.
    closeActiveDialog(getSetupModel()->getAutomaticMode() ? SetupResult::SearchFailed : SetupResult::TargetDone);
}

// Unlike manual measuring, a finished round with too few targets can't be continued: the setup is
// left and its measurements are cleared.
void CSetupController::onSearchDone()
{
    if (hasEnoughTargets())
        return showDialog(Dialog::Calculate);

    showInformation(Message::Target, "Not enough targets found!");
    leaveSetup();
}

void CSetupController::cancelMeasuring()
{
    // Its completion would store a target that the surveyor has given up, and close whichever page is showing then.
    Cancel();
    deleteFirstFaceMeasurement();
}

// Cancels first, so that a measurement still running can't add a target to the emptied model.
void CSetupController::resetMeasurements()
{
    cancelMeasuring();
    getSetupModel()->clearMeasurements();
    getSetupModel()->clearMatches();
    m_resultAccepted = false;
}

int CSetupController::requiredNumberOfPoints() const
{
    return getSetupModel()->getNumberOfPoints();
}

bool CSetupController::hasEnoughTargets() const
{
    return getSetupModel()->getNumberOfMeasurements() >= requiredNumberOfPoints();
}

void CSetupController::calculate()
{
    const GUI::HourglassC busy;
    m_resultAccepted = calculateStation(*getSetupModel());
    // A rejected result skips both checks, which need a calculated station and a backsight.
    showDialog(m_resultAccepted ? Dialog::VerifyPosition : Dialog::SetPosition);
}

void CSetupController::showStationOnAxis()
{
    const QDXApplicationsBusiness::ProjectHelper& project = *getProjectHelper();
    const std::optional<double> stationing = calculateStationInAxis(*getSetupModel(), project);
    // Without a stationing the second argument is false and the project isn't asked for its
    // tunnelmeter.
    m_verifyPositionPage->showStation(stationing, stationing && project.tunnelmeterHelper().is3dTunnelMeterUsed());
}

void CSetupController::aimAtBacksight()
{
    const GUI::HourglassC busy;
    TpsFacade::GetInstance().ActivateLaserPointer();
    CSetupModel& model = *getSetupModel();
    // Takes the measured sight of the backsight target, not its control point, so the telescope
    // returns to the angles at which the target was seen.
    const TPI::MeasDataC& backsight = model.getMeasurement(backsightTargetId(model));
    setBothangles(backsight.GetHz(), backsight.GetV());
}

} // namespace QDXApplications
