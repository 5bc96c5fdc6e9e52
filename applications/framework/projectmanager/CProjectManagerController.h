#pragma once

#include "applications/framework/controllers/CControllerBase.h"

namespace QDXApplications
{

/// Shows which project and stage are current, and lets the surveyor load another, choose a stage or one of its
/// profiles, or unload the project. It ends when its overview is left, and stores the choice for the next start.
class CProjectManagerController : public CControllerBase
{
public:
    explicit CProjectManagerController(CMainModel* model);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;

    void createDialogs();
    void showDialog(int id);
};

} // namespace QDXApplications
