#pragma once

#include "applications/framework/CMainModelHandler.h"
#include "applications/framework/dialogs/CFunctionKeysI.h"
#include "platform/gui/TabbedDialog.h"
#include "platform/gui/TableDialog.h"

namespace QDXApplications
{

/// A dialog of the plug-in with function keys of its own. Unless overridden, F1 stores its values and confirms it.
template <class PlatformDialog>
class CDialogBase : public PlatformDialog, public CMainModelHandler, public CFunctionKeysI
{
public:
    /// Without a title it shows that of its controller.
    explicit CDialogBase(CMainModel* model, const Caption& title = {})
        : CMainModelHandler(model), CFunctionKeysI(static_cast<GUI::FunctionKeyEventI&>(*this))
    {
        this->SetTitle(title);
    }

protected:
    void OnF1() override { storeAndClose(GUI::Result::Confirm); }

    void storeAndClose(int result)
    {
        this->StoreValues();
        this->Close(result);
    }
};

using CDialogBaseStandard = CDialogBase<GUI::StandardDialogC>;

/// A list to choose from, which Enter confirms as F1 does.
class CDialogBaseTable : public CDialogBase<GUI::TableDialogC>
{
public:
    using CDialogBase::CDialogBase;

protected:
    bool OnKey(Key key) override
    {
        if (key != Key::Enter)
            return true;
        OnF1();
        return false;
    }
};

/// A dialog of pages. The function keys are its controller's.
class CDialogBaseTabbed : public GUI::TabbedDialogC, public CMainModelHandler
{
public:
    explicit CDialogBaseTabbed(CMainModel* model) : CMainModelHandler(model) {}
};

} // namespace QDXApplications
