/*
 * Runs the profile scanning application from its menu through station setup to measuring.
 * Activation restores the stored settings and the last project before the menu and its
 * configuration dialog are built. Confirming the dialog applies the settings, and confirming the
 * setup controller leads straight on to measuring; any other ending of a child goes back to the
 * menu. The measuring controller is created on demand for the chosen scan type and forgotten when
 * it ends, so that a later start follows the type chosen then.
 */
#include "applications/profilescan/CTalVeroController.h"

#include "applications/profilescan/CTalVeroDlgConfiguration.h"
#include "applications/profilescan/CTalVeroMenu.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/PositionNumber.h"
#include "applications/profilescan/measuring/CTalVeroMeasControllerProfBase.h"
#include "applications/profilescan/measuring/CTalVeroMeasControllerString.h"
#include "applications/profilescan/measuring/TTalVeroControllerId.h"
#include "applications/setup/CSetupController.h"
#include "platform/gui/Hourglass.h"

namespace QDXApplications
{

CTalVeroController::CTalVeroController(CMainModel* model)
    : CApplicationControllerBase(model, TTalVeroControllerId::SetupController)
{
}

void CTalVeroController::OnActivate()
{
    CApplicationControllerBase::OnActivate();
    const GUI::HourglassC busy;
    restoreSettings();
    openMenu(std::make_unique<CTalVeroMenu>(getMainModel()),
             std::make_unique<CTalVeroDlgConfiguration>(getMainModel()));
}

void CTalVeroController::restoreSettings()
{
    CMainModel& model = *getMainModel();
    model.readPersistentData();
    refreshNextPosNumber(model);
    // Every controller that follows reads the settings anew.
    model.writePersistentData();

    // The project is reset in every application mode, and only profile scanning goes on to load
    // the last one.
    getProjectHelper()->resetProject();
    if (model.getApplicationMode() != ApplicationMode::ProfileScanning)
        return;
    model.restoreLastProject();
    // The helper gets the mode from the restored settings once the last project is back.
    getProjectHelper()->setCurrentStationingCalculationMode(getTalVeroModel()->getStationingCalculationMode());
}

void CTalVeroController::OnDialogClosed(int dialogId, int result)
{
    if (dialogId != kConfigurationDialog || result != GUI::Result::Confirm)
        return CApplicationControllerBase::OnDialogClosed(dialogId, result);

    // The typed number may already be taken in the job, so it is raised before the menu returns.
    refreshNextPosNumber(*getMainModel());
    applySettings(getTalVeroModel()->getStationingCalculationMode());
    showMenu();
}

void CTalVeroController::OnChildControllerEnded(int childId, int result)
{
    deleteEndedChild(childId);
    if (childId == TTalVeroControllerId::MeasController)
    {
        // The child is gone by now; a pointer left standing would make startMeasuring skip the
        // creation and activate a controller that no longer exists.
        m_measurementController = nullptr;
        getTalVeroModel()->getProfileCache().clear();
    }

    if (childId == TTalVeroControllerId::SetupController && result == GUI::Result::Confirm)
        startMeasuring();
    else
        showMenu();
}

QDXApplicationsData::TPosMethod::Type CTalVeroController::setupMode() const
{
    return getTalVeroModel()->getSetupMode();
}

std::unique_ptr<GUI::ControllerC> CTalVeroController::createSetupController()
{
    return std::make_unique<CSetupController>(getMainModel(), Application::ProfileScanning);
}

void CTalVeroController::startMeasuring()
{
    if (!requireProject())
        return;
    if (!m_measurementController)
    {
        auto controller = createMeasController(getTalVeroModel()->getScanType());
        if (!HALTools::Verify(controller, "pRet"))
            return;
        // AddController receives the ownership; the member only observes the child until
        // OnChildControllerEnded clears it.
        m_measurementController = &AddController(TTalVeroControllerId::MeasController, std::move(controller));
    }
    SetActiveController(TTalVeroControllerId::MeasController);
}

std::unique_ptr<CTalVeroMeasController> CTalVeroController::createMeasController(ScanType scanType) const
{
    switch (scanType)
    {
    case ScanType::Vertical:
    case ScanType::Horizontal:
        return std::make_unique<CTalVeroMeasControllerProfBase>(getMainModel());
    case ScanType::String:
        return std::make_unique<CTalVeroMeasControllerString>(getMainModel());
    }
    return nullptr;
}

} // namespace QDXApplications
