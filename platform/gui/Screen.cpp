/*
 * Builds a snapshot of the screen and passes input to whatever is in front. The front dialog
 * belongs to the last application in the manager's list that shows one, and an open message box
 * comes before it. Only PressKey can reach a box; the other inputs go through WithFrontDialog,
 * which drops them while a box is open and otherwise runs them inside a call of the loop.
 */
#include "platform/gui/Screen.h"

#include "platform/base/Loop.h"
#include "platform/base/StatusLine.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GraphMenuDialog.h"
#include "platform/gui/Hourglass.h"
#include "platform/gui/ListMultiColCtrl.h"
#include "platform/gui/TabbedDialog.h"

namespace GUI
{
namespace
{

void describeKeys(const FunctionKeyEventI& owner, ScreenState& screen)
{
    for (int index = 0; index < kFunctionKeyCount; ++index)
        screen.functionKeys[index] = owner.GetFunctionKeyCaption(FunctionKeyAt(index));
}

} // namespace

ScreenState ScreenC::GetState()
{
    ScreenState screen;
    screen.status = HALTools::StatusLineC::Instance().GetText();
    if (BaseDialogC* dialog = GetFrontDialog())
    {
        // Has to come before Describe, because a menu writes its own F1 caption over the one set
        // here.
        describeKeys(dialog->GetKeyOwner(), screen);
        dialog->Describe(screen);
        if (screen.title.IsEmpty())
            screen.title = dialog->m_controller->FindTitle();
    }
    if (const MessageDialogC* box = MessageDialogC::GetFront())
    {
        // Overwrites all the dialog's captions, with blanks too, since only the box's keys work
        // now.
        describeKeys(*box, screen);
        screen.message = {box->m_kind, box->m_number, box->m_text};
    }
    // A box waits for the surveyor, whatever its caller is in the middle of.
    screen.busy = HourglassC::IsShown() && !screen.message;
    return screen;
}

void ScreenC::PressKey(Key key)
{
    if (MessageDialogC* box = MessageDialogC::GetFront())
        box->PressKey(key);
    else
        WithFrontDialog([&](BaseDialogC& dialog) { dialog.PressKey(key); });
}

void ScreenC::ChooseMenuItem(int id)
{
    WithFrontDialog(
        [&](BaseDialogC& dialog)
        {
            auto* menu = dynamic_cast<GraphMenuDialogC*>(&dialog);
            if (!menu)
                return;
            menu->SetSelectedItem(id);
            // For an id that is not in the menu, GetSelectedItem falls back to the first item, and
            // this comparison keeps that item from being chosen by mistake.
            if (menu->GetSelectedItem() == id)
                menu->StoreValues();
        });
}

void ScreenC::SelectListRow(int row)
{
    WithFrontDialog(
        [&](BaseDialogC& dialog)
        {
            // In a tabbed dialog the front page is the shown page, so a list there is found too. A
            // row out of range clears the selection.
            for (CtrlC* ctrl : dialog.GetFrontPage().m_ctrls)
                if (auto* list = dynamic_cast<ListMultiColCtrlC*>(ctrl))
                    list->SetSelectedRow(row);
        });
}

void ScreenC::SelectPage(int index)
{
    WithFrontDialog(
        [&](BaseDialogC& dialog)
        {
            auto* tabbed = dynamic_cast<TabbedDialogC*>(&dialog);
            // The edit in progress is committed before the page changes; if CommitEdit returns
            // false, the page stays.
            if (tabbed && dialog.GetFrontPage().CommitEdit())
                tabbed->SetActivePage(index);
        });
}

void ScreenC::ClickField(int id)
{
    WithFrontDialog([&](BaseDialogC& dialog) { dialog.GetFrontPage().ClickField(id); });
}

bool ScreenC::EnterValue(int id, const StringC& typed)
{
    // Remains false when there is no front dialog or a box is open, because the callback is then
    // not run.
    bool accepted = false;
    WithFrontDialog([&](BaseDialogC& dialog) { accepted = dialog.GetFrontPage().EnterValue(id, typed); });
    return accepted;
}

BaseDialogC* ScreenC::GetFrontDialog()
{
    const auto& applications = AppManagerC::Instance().m_applications;
    for (auto application = applications.rbegin(); application != applications.rend(); ++application)
        if ((*application)->m_shownDialog)
            return (*application)->m_shownDialog;
    return nullptr;
}

void ScreenC::WithFrontDialog(const std::function<void(BaseDialogC&)>& input)
{
    BaseDialogC* dialog = GetFrontDialog();
    if (!dialog || MessageDialogC::GetFront())
        return;
    // The focus is reported in the same call, after the input, and only if the input has left the
    // dialog shown.
    HALTools::LoopC::Instance().Call(
        [&]
        {
            input(*dialog);
            // The input may have disabled or removed the field that had the focus.
            if (dialog->IsShown())
                dialog->GetFrontPage().ReportFocus();
        });
}

} // namespace GUI
