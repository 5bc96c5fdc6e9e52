/*
 * Shows numbered message boxes. The three free functions each build a box on the stack and run it
 * with DoModal, and only askYesNo looks at the button pressed.
 */
#include "applications/framework/dialogs/CMessageDialog.h"

namespace QDXApplications
{

CMessageDialog::CMessageDialog(GUI::MessageKind kind, Message number, GUI::MessageButtons buttons, const Caption& text)
    : CFunctionKeysI(static_cast<GUI::FunctionKeyEventI&>(*this))
{
    SetKind(kind, static_cast<int>(number));
    SetButtons(buttons);
    SetText(text);
}

void showInformation(Message number, const Caption& text)
{
    CMessageDialog(GUI::MessageKind::Information, number, GUI::MessageButtons::Ok, text).DoModal();
}

void showError(Message number, const Caption& text)
{
    CMessageDialog(GUI::MessageKind::Error, number, GUI::MessageButtons::Ok, text).DoModal();
}

bool askYesNo(Message number, const Caption& question)
{
    // Named, unlike the boxes above, because the answer is read from it after DoModal has
    // returned.
    CMessageDialog box(GUI::MessageKind::Question, number, GUI::MessageButtons::YesNo, question);
    box.DoModal();
    return box.GetPressedButton() == GUI::MessageAnswer::Yes;
}

} // namespace QDXApplications
