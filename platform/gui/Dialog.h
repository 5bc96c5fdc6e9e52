#pragma once

#include "platform/base/Observer.h"
#include "platform/gui/Codes.h"
#include "platform/gui/Ctrl.h"
#include "platform/gui/FunctionKeys.h"

#include <memory>
#include <vector>

namespace GUI
{

class ComboLineCtrlC;
class ControllerC;

/// A screenful of controls, one below the other.
///
/// Showing it is OnInit (the first time only), OnActivate, Refresh and OnFocusCtrl; hiding it is OnDeactivate. The
/// platform calls nothing on a dialog that was never shown. Esc closes it with Result::Back.
class QDX_PLATFORM_EXPORT BaseDialogC : public FunctionKeyEventI
{
public:
    BaseDialogC();
    BaseDialogC(const BaseDialogC&) = delete;
    BaseDialogC& operator=(const BaseDialogC&) = delete;
    ~BaseDialogC() override;

    void SetTitle(StringC title) { m_title = std::move(title); }
    /// A heading above the controls.
    void SetSubTitle(StringC subTitle) { m_subTitle = std::move(subTitle); }
    /// Puts a text into the status line, where it outlasts a change of dialog in the same callback.
    void ShowMsg(StringC text);

    /// Takes a control for the dialog's life, and puts it below the others.
    template <typename Ctrl>
    Ctrl& AddCtrl(std::unique_ptr<Ctrl> ctrl)
    {
        Ctrl& added = *ctrl;
        m_ownedCtrls.push_back(std::move(ctrl));
        AddCtrl(added);
        return added;
    }

    /// Puts one of the dialog's controls below the others again. It keeps the focus if it had it.
    void AddCtrl(CtrlC& ctrl);
    /// Takes a control off the screen; never deletes it.
    void RemoveCtrl(CtrlC& ctrl);
    /// Takes all controls off the screen, and destroys them later.
    void RemoveAllCtrls();

    /// Calls the controller's OnDialogClosed at once. Does nothing unless this is the controller's active dialog (or
    /// a page of it) and still open.
    void Close(int result);

    /// Overrides copy the model's values into the controls, and call this.
    virtual void Refresh();
    /// Overrides call this, which ends a running edit, and then copy the controls' values into the model.
    virtual void StoreValues();

    /// A menu notifies Event::ItemChosen here; other dialogs what they like.
    HALTools::SubjectC& GetSubject() { return m_subject; }

    /// The platform's showing and hiding, public for tests of a dialog on its own.
    void Show();
    void Hide();
    bool IsShown() const { return m_shown; }
    /// Adds what the dialog shows.
    virtual void Describe(ScreenState& screen) const;

protected:
    virtual void OnInit() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    /// Sees every key first, unless a field is being edited. False consumes the key.
    virtual bool OnKey(Key /*key*/) { return true; }
    /// On showing and on each change of focus, which only editable fields and lists take.
    virtual void OnFocusCtrl(int /*ctrlId*/) {}

private:
    friend class ControllerC;
    friend class GraphMenuDialogC;
    friend class ScreenC;
    friend class TabbedDialogC;

    virtual void InitPages() {}
    virtual void ShowPage() {}
    virtual void HidePage() {}
    /// The dialog whose controls are on the screen.
    virtual BaseDialogC& GetFrontPage() { return *this; }
    /// True if the key was used.
    virtual bool HandleKey(Key key);

    void Init();
    void PressKey(Key key);
    FunctionKeyEventI& GetKeyOwner();

    CtrlC* GetFocus() const;
    void SetFocus(CtrlC& ctrl);
    void MoveFocus(int step);
    void ReportFocus();
    int GetCtrlId(const CtrlC& ctrl) const;
    ComboLineCtrlC* GetEditedField() const;
    bool CommitEdit();
    void CancelEdit();
    ComboLineCtrlC* FocusField(int id);
    void ClickField(int id);
    bool EnterValue(int id, const StringC& typed);

    ControllerC* m_controller = nullptr;
    BaseDialogC* m_tabbedDialog = nullptr;
    int m_id = 0;
    StringC m_title;
    StringC m_subTitle;
    std::vector<std::unique_ptr<CtrlC>> m_ownedCtrls;
    std::vector<CtrlC*> m_ctrls;
    CtrlC* m_focus = nullptr;
    const CtrlC* m_reportedFocus = nullptr;
    bool m_initialised = false;
    bool m_shown = false;
    HALTools::SubjectC m_subject;
};

/// A dialog of fields and lines of text.
class QDX_PLATFORM_EXPORT StandardDialogC : public BaseDialogC
{
};

} // namespace GUI
