/*
 * Runs the top level of the plug-in. Activation builds the menu and the information dialog and
 * reads the settings; a chosen item starts the matching application as a child controller, which
 * is deleted when it ends. Deactivation writes the settings and takes the dialogs down again. The
 * log tag of the setting-out model is switched around a setting-out run.
 */
#include "applications/framework/CMainController.h"

#include "applications/framework/CMainMenu.h"
#include "applications/framework/dialogs/CDlgInfo.h"
#include "applications/profilescan/CTalVeroController.h"
#include "applications/setout/CSetoutController.h"
#include "applications/setout/CSetoutModel.h"
#include "applications/setout/SetoutLog.h"
#include "applications/setup/CSetupController.h"

namespace QDXApplications
{

namespace
{

constexpr int kMenuDialog = 1;
constexpr int kInformationDialog = 3;

// The lines of the setting-out log tell whether setting-out was running.
constexpr const char* kIdleLogTag = "SYSTEM";
constexpr const char* kRunningLogTag = "AutoLogin (A)";

} // namespace

CMainController::CMainController(CMainModel* model) : CControllerBase(model)
{
    SetTitle(tokenText(Text::ApplicationTitle));
    getSetoutModel()->setLogTag(kIdleLogTag);
}

void CMainController::OnActivate()
{
    CControllerBase::OnActivate();
    createDialogs();
    // Needs the menu that createDialogs has just made, since the observer attaches to the menu's
    // subject.
    m_menuObserver.Attach(m_menu->GetSubject());
    getMainModel()->readPersistentData();
    SetActiveDialog(kMenuDialog);
    // This key alone: F1 is the menu's to caption.
    SetFunctionKey(Key::F4, {.text = tokenText(Text::Info)});
}

void CMainController::OnDeactivate()
{
    getMainModel()->writePersistentData();
    // Let go of the menu's subject while the menu still exists: the next step deletes it and
    // leaves m_menu dangling until it is cleared.
    m_menuObserver.Detach();
    DeleteAllDialogs();
    m_menu = nullptr;
    CControllerBase::OnDeactivate();
}

void CMainController::OnDialogClosed(int dialogId, int /*result*/)
{
    if (dialogId == kInformationDialog)
        SetActiveDialog(kMenuDialog);
}

void CMainController::OnChildControllerEnded(int childId, int /*result*/)
{
    // Child ids are the numbers of the menu items, so the id alone tells which application has
    // ended.
    if (childId == Application::Setout)
        getSetoutModel()->setLogTag(kIdleLogTag);
    DeleteController(childId);
}

void CMainController::OnF1()
{
    if (HALTools::Verify(m_menu, "false"))
        m_menu->StoreValues();
}

void CMainController::OnF4()
{
    SetActiveDialog(kInformationDialog);
}

void CMainController::createDialogs()
{
    addDialog<CDlgInfo>(kInformationDialog, CDlgInfo::Form::General);
    m_menu = &addDialog<CMainMenu>(kMenuDialog);
}

void CMainController::onMenuEvent(int event, int item)
{
    if (event != GUI::Event::ItemChosen)
        return;

    switch (item)
    {
    case Application::ProfileScanning:
        // The mode comes before the child: the main model picks the stationing mode by it when the
        // child restores a project or updates the labels.
        getMainModel()->setApplicationMode(ApplicationMode::ProfileScanning);
        startChild<CTalVeroController>(item);
        break;
    case Application::Setout:
        // The start is logged while the idle tag is still set.
        logSetoutStarted(*getSetoutModel());
        getSetoutModel()->setLogTag(kRunningLogTag);
        getMainModel()->setApplicationMode(ApplicationMode::Setout);
        startChild<CSetoutController>(item);
        break;
    case Application::Setup:
        startChild<CSetupController>(Application::Setup, Application::Setup);
        break;
    }
}

} // namespace QDXApplications
