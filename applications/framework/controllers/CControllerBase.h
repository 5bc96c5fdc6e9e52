#pragma once

#include "applications/framework/CMainModelHandler.h"
#include "applications/framework/dialogs/CFunctionKeysI.h"
#include "platform/gui/Controller.h"

namespace QDXApplications
{

/// The base of every controller of the plug-in.
class CControllerBase : public MainModelAccess<GUI::ControllerC>, public CFunctionKeysI
{
public:
    explicit CControllerBase(CMainModel* model);

protected:
    /// Adds a dialog made of the main model and `arguments`: `addDialog<CDlgInfo>(id, CDlgInfo::Form::General)`.
    template <class Dialog, typename... Arguments>
    Dialog& addDialog(int id, Arguments&&... arguments)
    {
        return AddDialog(id, std::make_unique<Dialog>(getMainModel(), std::forward<Arguments>(arguments)...));
    }

    /// Adds a child made in the same way, and activates it. It lives until DeleteController.
    template <class Controller, typename... Arguments>
    Controller& startChild(int id, Arguments&&... arguments)
    {
        Controller& child =
            AddController(id, std::make_unique<Controller>(getMainModel(), std::forward<Arguments>(arguments)...));
        SetActiveController(id);
        return child;
    }

    // Each of these does nothing without an active dialog.

    void showStatus(const Caption& text);
    void refreshActiveDialog();
    void closeActiveDialog(int result);
};

} // namespace QDXApplications
