#pragma once

#include "applications/framework/controllers/CControllerBase.h"

namespace QDXApplications
{

class CMainMenu;

/// Shows the main menu and runs the chosen application as its child. It reads the settings when it begins and stores
/// them when it ends.
class CMainController : public CControllerBase
{
public:
    explicit CMainController(CMainModel* model);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;
    void OnChildControllerEnded(int childId, int result) override;
    void OnF1() override;
    void OnF4() override;

    void createDialogs();
    void onMenuEvent(int event, int item);

    CMainMenu* m_menu = nullptr;
    OBS::ObserverC m_menuObserver{[this](int event, int item) { onMenuEvent(event, item); }};
};

} // namespace QDXApplications
