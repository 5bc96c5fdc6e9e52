/*
 * Ties a controller to the main model, the function keys and the plug-in's texts. The three
 * helpers look up the active dialog at each call, so after a switch of dialogs they act on the new
 * one.
 */
#include "applications/framework/controllers/CControllerBase.h"

namespace QDXApplications
{

CControllerBase::CControllerBase(CMainModel* model)
    : MainModelAccess(model, "GUI::ControllerC::SetModel(pModel)"),
      CFunctionKeysI(static_cast<GUI::FunctionKeyEventI&>(*this))
{
    SetTextApplicationId(kApplicationId);
}

void CControllerBase::showStatus(const Caption& text)
{
    if (GUI::BaseDialogC* dialog = GetActiveDialog())
        dialog->ShowMsg(text);
}

void CControllerBase::refreshActiveDialog()
{
    if (GUI::BaseDialogC* dialog = GetActiveDialog())
        dialog->Refresh();
}

void CControllerBase::closeActiveDialog(int result)
{
    if (GUI::BaseDialogC* dialog = GetActiveDialog())
        dialog->Close(result);
}

} // namespace QDXApplications
