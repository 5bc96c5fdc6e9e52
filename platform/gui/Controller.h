#pragma once

#include "platform/gui/AppBase.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/FunctionKeys.h"
#include "platform/gui/Model.h"

namespace GUI
{

/// One step of a procedure: it shows its dialogs, one at a time, and runs child controllers. A controller without
/// an active dialog leaves screen and keys to its parent.
class QDX_PLATFORM_EXPORT ControllerC : public ModelHandlerC, public AppBaseC, public FunctionKeyEventI
{
public:
    ControllerC();
    ~ControllerC() override;

    /// Takes a dialog, under an id that is free, without showing it.
    template <typename Dialog>
    Dialog& AddDialog(int id, std::unique_ptr<Dialog> dialog)
    {
        Dialog& added = *dialog;
        AdoptDialog(id, std::move(dialog));
        return added;
    }

    /// Shows a dialog at once, also during OnActivate; the one that is showing is hidden first, even if it is the
    /// same. While a child has the screen, the showing waits for the child's end.
    void SetActiveDialog(int id);
    /// Null before the first dialog, and from the deactivation on.
    BaseDialogC* GetActiveDialog() const { return m_activeDialog; }
    std::optional<int> GetActiveDialogId() const;
    /// Frees the ids at once and destroys the dialogs later.
    void DeleteAllDialogs();

    /// Asks to end; the first request fixes the result. When the running callbacks have returned, running children
    /// end, the dialog is hidden, OnDeactivate runs, and then the parent's OnChildControllerEnded.
    void EndController(int result) { RequestEnd(result); }

    /// A guard lets its controller pass at once, never reports an end, and is no child. False for null or a used id.
    bool AddGuardController(int id, std::unique_ptr<ControllerC> guard);

protected:
    /// If this throws, the controller ends with Result::Abort.
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// The closing dialog is still the active one. Unless this shows a dialog, starts a child or ends the controller,
    /// the latest dialog that was replaced without being closed comes back; if there is none, the controller ends
    /// with `result`.
    virtual void OnDialogClosed(int dialogId, int result);

    /// Chooses the selected item if a menu is shown.
    void OnF1() override;

private:
    friend class AppBaseC;
    friend class BaseDialogC;

    void AdoptDialog(int id, std::unique_ptr<BaseDialogC> dialog);
    void CloseDialog(BaseDialogC& dialog, int result);
    void HideActiveDialog();
    void DropActiveDialog();

    std::map<int, std::unique_ptr<BaseDialogC>> m_dialogs;
    std::map<int, std::unique_ptr<ControllerC>> m_guards;
    BaseDialogC* m_activeDialog = nullptr;
    std::vector<int> m_replacedDialogs;
    bool m_activeDialogClosed = false;
};

} // namespace GUI
