/*
 * Drives a profile-scanning session: it sets up the panel and dialogs, routes what they report,
 * and writes each measured point into the job. Activation builds the dialogs, readies the
 * instrument and opens a new position; deactivation takes the dialogs and the laser pointer down
 * again. The scan model holds the position, profile and point numbers, and these decide both the
 * point's name and which records go with it. Store runs the sequence: application run if the
 * position is still empty, base measurement, point number, then point and records in one
 * transaction. A failed write takes the point number back, so a repeated attempt uses the same
 * one.
 */
#include "applications/profilescan/measuring/CTalVeroMeasController.h"

#include "applications/framework/Version.h"
#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/storage/CDbAccess.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/PositionNumber.h"
#include "applications/profilescan/dialogs/CTalVeroDlgParallelSetup.h"
#include "applications/profilescan/dialogs/CTalVeroDlgProfileSetup.h"
#include "applications/profilescan/dialogs/CTalVeroDlgRemark.h"
#include "applications/profilescan/dialogs/CTalVeroDlgSinglePoint.h"
#include "applications/profilescan/dialogs/CTalVeroDlgStringSetup.h"
#include "applications/profilescan/measuring/TTalVeroControllerId.h"
#include "applications/profilescan/panel/CTalVeroDlgMeasPanelBase.h"
#include "applications/profilescan/reevaluation/CTalVeroDirevalController.h"
#include "platform/base/Trace.h"
#include "platform/database/DbError.h"
#include "platform/database/DbTransaction.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplications
{

using Utilities::TracePrintf;

namespace
{

// How a job knows the runs and the points of profile scanning.
constexpr const char* kApplicationName = "QDXApplications";
constexpr int kApplicationKind = 2;
// Major version in the upper 16 bits, minor in the lower: 3.1 becomes 0x30001, or 196609. The
// minor must stay below 65536, or it would run into the major.
constexpr unsigned kApplicationVersion = kVersionMajor << 16U | kVersionMinor;
constexpr unsigned kPointModeFlags = 0x82;

} // namespace

CTalVeroMeasController::CTalVeroMeasController(CMainModel* model) : CMeasControllerBase(model), m_mapDelegate(model)
{
    addMeasStartGuard(TTalVeroControllerId::MeasController,
                      "AddGuardController( TTalVeroControllerId::MeasController, CreateMeasStartController() )");
}

// The panel observer can be attached only after createDialogs, which sets m_panel. A station off
// the axis ends the controller before the instrument is configured, the laser switched on or a
// position number taken.
void CTalVeroMeasController::OnActivate()
{
    getTalVeroModel()->setMeasurementStarted(false);
    createDialogs();
    m_panelObserver.Attach(m_panel->notifier());
    showDialog(Dialog::Panel);
    CMeasControllerBase::OnActivate();

    if (!getMainModel()->getStationTunnelPoint()->isAxisValid())
    {
        showInformation(Message::OffAxis, Text::StationOffAxis);
        return EndController(GUI::Result::None);
    }
    configureInstrument(TPI::EdmType::Reflectorless, getTalVeroModel()->edmModeForMeasureMode(),
                        TPI::TargetMode::Manual);
    TpsFacade::GetInstance().ActivateLaserPointer();
    startNewPosition();
}

// Undoes OnActivate in an order that matters: the observer lets go of the panel and the single
// point dialog is deactivated while both still exist. The three pointers do not own their dialogs,
// so they are cleared once DeleteAllDialogs has run.
void CTalVeroMeasController::OnDeactivate()
{
    m_panelObserver.Detach();
    if (m_singlePointDialog)
        m_singlePointDialog->deactivate();
    TpsFacade::GetInstance().DeactivateLaserPointer();
    DeleteAllDialogs();
    m_panel = nullptr;
    m_remarkDialog = nullptr;
    m_singlePointDialog = nullptr;
    CMeasControllerBase::OnDeactivate();
}

void CTalVeroMeasController::createDialogs()
{
    const ScanType scanType = getTalVeroModel()->getScanType();
    m_panel = &addDialog<CTalVeroDlgMeasPanelBase>(Dialog::Panel, GetSurveyModel());
    addDialog<CTalVeroDlgProfileSetup>(Dialog::ProfileSetup, scanType, *this);
    addDialog<CTalVeroDlgStringSetup>(Dialog::StringSetup);
    addDialog<CTalVeroDlgParallelSetup>(Dialog::ParallelSetup, scanType);
    m_remarkDialog = &addDialog<CTalVeroDlgRemark>(Dialog::Remark);
    m_singlePointDialog = &addDialog<CTalVeroDlgSinglePoint>(Dialog::SinglePoint, *this);
    attachMapView();
}

void CTalVeroMeasController::showDialog(int id)
{
    SetActiveDialog(id);
    arrangeFunctionKeys();
}

// Known dialogs lead back to the panel whether they were confirmed or cancelled. An id not listed
// here returns at once and leaves the active dialog as it is.
void CTalVeroMeasController::OnDialogClosed(int dialogId, int result)
{
    const bool confirmed = result == GUI::Result::Confirm;
    switch (dialogId)
    {
    case Dialog::ProfileSetup:
    case Dialog::StringSetup:
        if (confirmed)
        {
            getMainModel()->writePersistentData();
            onSetupChanged();
        }
        // Set on cancel as well, so the setup dialog closed last decides the panel's mode.
        m_panel->setParallelMode(false);
        break;
    case Dialog::ParallelSetup:
        dimLaserPointer();
        onParallelSetupClosed(result);
        m_panel->setParallelMode(true);
        break;
    case Dialog::Remark:
        if (confirmed)
            applyRemark(m_remarkDialog->targetFlag(), m_remarkDialog->remark());
        break;
    case Dialog::SinglePoint:
        // The result is passed on unchecked, so storeSinglePoint is also called after a cancel and
        // has to tell the cases apart itself.
        storeSinglePoint(result, m_singlePointDialog->isDistanceMeasured(), m_singlePointDialog->text());
        break;
    default:
        return;
    }
    showDialog(Dialog::Panel);
}

// A remark for a position without points waits in a member until writeRecords stores it with the
// first point; entering another before then replaces it. Later remarks change the records in the
// job directly.
void CTalVeroMeasController::applyRemark(bool onPosition, const StringC& remark)
{
    // Until the first point, the latest records in the job are those of an earlier position.
    if (isPositionEmpty())
        (onPosition ? m_positionRemark : m_profileRemark) = remark;
    else if (!getMainModel()->getDbAccess()->updateComment(onPosition, remark))
        showError(Message::NotStored, Text::RemarkNotStored);
}

void CTalVeroMeasController::onPanelEvent(int event, int value)
{
    if (event == CTalVeroDlgMeasPanelBase::kEventDigit)
        onStepFractionChanged(value);
    refreshActiveDialog();
}

void CTalVeroMeasController::onMeasurementResult()
{
    // The other dialogs show nothing that is measured, and would lose what has been typed into them.
    if (GetActiveDialogId() == Dialog::Panel || GetActiveDialogId() == Dialog::SinglePoint)
        refreshActiveDialog();
}

bool CTalVeroMeasController::targetOption() const
{
    return getTalVeroModel()->isPositioningModeFlag();
}

bool CTalVeroMeasController::distanceOptionOff() const
{
    return getTalVeroModel()->isDistanceModeFlag();
}

// Nothing is stored by this body: reaching it is reported as an assertion, as with the two
// handlers that follow.
void CTalVeroMeasController::storeSinglePoint(int /*result*/, bool /*distanceMeasured*/, const StringC& /*text*/)
{
    HALTools::ReportAssertion("false");
}

void CTalVeroMeasController::onParallelSetupClosed(int /*result*/)
{
    HALTools::ReportAssertion("false");
}

void CTalVeroMeasController::arrangeFunctionKeys()
{
    HALTools::ReportAssertion("false");
}

// Uses m_panel unchecked, so it may run only between createDialogs and OnDeactivate. Without a map
// view on the panel nothing is attached, which is why redrawMap asks first.
void CTalVeroMeasController::attachMap(bool showCachedPoints)
{
    if (!m_panel->getMapView())
        return;
    m_mapDelegate.attachView(m_panel->getMapView());
    m_mapDelegate.setShowCachedPoints(showCachedPoints);
}

void CTalVeroMeasController::redrawMap()
{
    if (m_mapDelegate.isAttached())
        m_mapDelegate.redraw();
}

void CTalVeroMeasController::configureInstrument(TPI::EdmType type, TPI::EdmMode mode, TPI::TargetMode targetMode)
{
    setMeasConfig(type, mode, targetMode, getTalVeroModel()->getMeasBoolOption(), kMeasIntOption);
}

void CTalVeroMeasController::dimLaserPointer() const
{
    if (targetOption())
        TpsFacade::GetInstance().DeactivateLaserPointer();
}

void CTalVeroMeasController::locateMeasuredPoint(const QDX::Calculations::ENHPoint& point) const
{
    CTalVeroModel::calculateTunnelPoint(getProjectHelper()->talveroCalculatorHelper(), point,
                                        getTalVeroModel()->getMeasuredTunnelPoint());
}

void CTalVeroMeasController::runReevaluation(bool startWithSelection)
{
    startChild<CTalVeroDirevalController>(TTalVeroControllerId::Reevaluation, startWithSelection);
}

// The result is ignored, so a cancelled re-evaluation is handled like a completed one. The child
// is deleted before onReevaluationEnded runs, which therefore must not use it.
void CTalVeroMeasController::OnChildControllerEnded(int childId, int /*result*/)
{
    if (childId != TTalVeroControllerId::Reevaluation)
        return;
    DeleteController(childId);
    onReevaluationEnded();
}

void CTalVeroMeasController::startNewPosition()
{
    takeNextPosNumber(*getMainModel());

    CTalVeroModel& scan = *getTalVeroModel();
    // Profile 1 with point 0 is the state that isPositionEmpty recognises. The point number starts
    // at 0 because setPointId raises it before use, so the first point gets 1.
    scan.setMeasNumber(1);
    scan.setMeasInfoNumber(1);
    scan.setPointNumber(0);
    scan.getPointCache().clear();
    scan.getMeasCache().clear();
    scan.getMeasuredTunnelPoint().reset();
    redrawMap();
    refreshActiveDialog();
}

// Both numbers count: point 0 of profile 2 is not an empty position, since the position has
// already moved past its first profile.
bool CTalVeroMeasController::isPositionEmpty() const
{
    return getTalVeroModel()->getMeasNumber() == 1 && getTalVeroModel()->getPointNumber() == 0;
}

bool CTalVeroMeasController::requireDistance()
{
    if (currentAngles().IsValid(SDI::ValidDistance))
        return true;
    showStatus(Text::NothingToStore);
    return false;
}

bool CTalVeroMeasController::storeOrTell()
{
    if (Store())
        return true;
    showStatus(Text::PointNotStored);
    showError(Message::NotStored, Text::JobNotWritten);
    return false;
}

bool CTalVeroMeasController::Store()
{
    TracePrintf("Meas Store Enter\n");
    // Set ahead of every check, so an attempt that fails counts too.
    m_storeAttempted = true;
    if (!HALTools::Verify(GetSurveyModel(), "false"))
    {
        TracePrintf("Store() returning FALSE (pModel==NULL)\n");
        return false;
    }

    // Comes first because startApplicationRun puts the mode flags and the run into these same
    // results.
    GetMeasResults().Reset();
    // If the first point fails to be written, its number returns to 0 and the position counts as
    // empty again, so the next attempt creates a run anew.
    if (isPositionEmpty() && !startApplicationRun())
        return false;
    if (!TBL::MeasurementC::Store()) // NOLINT(bugprone-parent-virtual-call): the base between only objects
    {
        TracePrintf("TBL::MeasurementC::Store() FAILED!\n");
        return false;
    }

    CTalVeroModel& scan = *getTalVeroModel();
    setPointId();
    const bool written = writePointWithRecords();
    StoreDone();
    if (!written)
    {
        // Takes back the step made by setPointId: after point 4, a failed point 5 leaves 4, and
        // the next attempt is 5 again. The pending remarks are kept for that attempt.
        scan.setPointNumber(scan.getPointNumber() - 1);
        return false;
    }

    m_positionRemark = {};
    m_profileRemark = {};
    // In a string scan a remark belongs to one point; in other scans it stays in the model and
    // goes with the following points too.
    if (scan.getScanType() == ScanType::String)
        scan.setRemark({});
    showStatus(Text::PointStored);
    TracePrintf("Store() returning TRUE\n");
    return true;
}

bool CTalVeroMeasController::startApplicationRun()
{
    const ODM::DbApplicationRefC run =
        CreateApplicationRef(kApplicationName, kApplicationKind, CDbAccess::kApplicationId, kApplicationVersion);
    if (run.IsNull())
        return false;
    CDbAccess& job = *getMainModel()->getDbAccess();
    // On a full memory the job may not even have opened when the position got its number.
    if (getTalVeroModel()->getPosNumber() <= job.findHighestPosNumber())
        takeNextPosNumber(*getMainModel());
    job.setApplicationInstance(run);
    GetMeasResults().SetModeFlags(kPointModeFlags);
    GetMeasResults().SetApplication(run);
    TracePrintf("Appl Ref created\n");
    return true;
}

// Raises the point number, then names the point by position, profile and point: position 12,
// profile 3, after point 4 gives KRB_12_3_5.
void CTalVeroMeasController::setPointId()
{
    CTalVeroModel& scan = *getTalVeroModel();
    TracePrintf("Set Point ID Old: %d\n", scan.getPointNumber());
    scan.setPointNumber(scan.getPointNumber() + 1);
    TracePrintf("Set Point ID New: %d\n", scan.getPointNumber());
    GetSurveyModel()->SetPointId(
        StringC::Format("KRB_%d_%d_%d", scan.getPosNumber(), scan.getMeasNumber(), scan.getPointNumber()));
    TracePrintf("GetSurveyModel()->SetPointId(strPointID)\n");
}

/// As one transaction, so that not even a flat battery leaves a point without its records.
bool CTalVeroMeasController::writePointWithRecords()
{
    try
    {
        ODM::DbTransactionC transaction;
        transaction.Begin();
        // The point goes first, since the records are attached to its technical point. If either
        // fails, Commit is not reached.
        if (!writePoint() || !writeRecords())
            return false;
        transaction.Commit();
        return true;
    }
    catch (const ODM::DbErrorC& error)
    {
        TracePrintf("Database Error: %s", error.what());
        return false;
    }
}

bool CTalVeroMeasController::writePoint()
{
    if (!HALTools::Verify(!IsPointIdEmpty(), "false"))
    {
        TracePrintf("Store() returning FALSE (empty point id)\n");
        return false;
    }
    // Stamped just before storing, so the point carries the time it was stored, not the time it
    // was measured.
    GetMeasResults().SetTime(GuiPlus::GetCurrentDateTime());
    const bool written = GetMeasResults().Store();
    TracePrintf(written ? "GetMeasResults()->Store() SUCCESS!\n" : "GetMeasResults()->Store() FAILED!\n");
    return written;
}

// Profile 1, point 1 writes position, profile and point records; profile 2, point 1 writes profile
// and point records; profile 2, point 2 writes its point record alone.
bool CTalVeroMeasController::writeRecords()
{
    const CTalVeroModel& scan = *getTalVeroModel();
    CDbAccess& job = *getMainModel()->getDbAccess();
    const ODM::DbTechnicalPointRefC point = GetMeasResults().GetTechnicalPoint();
    const bool opensProfile = scan.getPointNumber() == 1;

    if (opensProfile && scan.getMeasNumber() == 1)
    {
        // The cast carries the bare number over, so the values of ScanType and TMeasMethod::Type
        // must agree; renumbering one alone would store another method without any error.
        const auto method = static_cast<QDXApplicationsData::TMeasMethod::Type>(scan.getScanType());
        if (!job.storePosInfoAttributes(point, scan.getPosNumber(), scan.getSetupMode(), m_positionRemark, method,
                                        scan.getSurveyor(), /*isPattern=*/false))
            return false;
        TracePrintf("storePosInfoAttributes\n");
    }
    if (opensProfile)
    {
        if (!job.storeMeasInfoAttributes(point, scan.getMeasInfoNumber(), scan.getMeasNumber(), m_profileRemark,
                                         scan.getPosNumber()))
            return false;
        TracePrintf("storeMeasInfoAttributes\n");
    }

    // Other scans store 0, so that a correction value still held in the model from string scanning
    // does not reach their points.
    const double correction = scan.getScanType() == ScanType::String ? scan.getStringCorrectionValue() : 0.0;
    if (!job.storeTalveroMeasPointAttributes(point, scan.getMeasNumber(), scan.getPointNumber(), scan.getRemark(),
                                             scan.isSinglePoint(), scan.getStringCorrectionType(), correction))
        return false;
    TracePrintf("storeTalveroMeasPointAttributes\n");
    return true;
}

} // namespace QDXApplications
