/*
 * Runs message boxes that block their caller while the shared loop goes on. DoModal puts the box
 * on a list of open ones and runs the loop until a key clears m_open; the answer is then read from
 * m_pressedKey. A box opened from a callback during that time goes on top, and the newest one is
 * in front.
 */
#include "platform/gui/MessageDialog.h"

#include "platform/base/Loop.h"
#include "platform/base/Trace.h"

#include <memory>
#include <vector>

namespace GUI
{
namespace
{

constexpr Key kConfirmKey = Key::F1;
constexpr Key kDeclineKey = Key::F6;

std::vector<MessageDialogC*>& openBoxes()
{
    static std::vector<MessageDialogC*> oldestFirst;
    return oldestFirst;
}

} // namespace

void MessageDialogC::SetKind(MessageKind kind, int number)
{
    m_kind = kind;
    m_number = number;
}

void MessageDialogC::SetButtons(MessageButtons buttons)
{
    // Captions decide which keys work, because DeliverFunctionKey ignores a key without one.
    // Custom sets none here.
    m_buttons = buttons;
    if (buttons == MessageButtons::Ok)
        SetFunctionKey(kConfirmKey, {"OK"});
    if (buttons == MessageButtons::YesNo)
    {
        SetFunctionKey(kConfirmKey, {"Yes"});
        SetFunctionKey(kDeclineKey, {"No"});
    }
}

void MessageDialogC::DoModal()
{
    Utilities::TracePrintf("Message %d: %s", m_number, m_text);
    // Forgets the answer of an earlier run, so the same box can be opened again.
    m_pressedKey.reset();
    m_open = true;
    openBoxes().push_back(this);
    // Takes the box off the list even if the loop throws; the list would otherwise keep a pointer
    // to an object that is gone.
    const std::unique_ptr<MessageDialogC, void (*)(MessageDialogC*)> leave(this, [](MessageDialogC* box)
                                                                           { std::erase(openBoxes(), box); });
    HALTools::LoopC::Instance().RunUntil([this] { return !m_open; });
}

MessageAnswer MessageDialogC::GetPressedButton() const
{
    if (!m_pressedKey || m_buttons == MessageButtons::Custom)
        return MessageAnswer::None;
    if (m_buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // With YesNo, any captioned key other than F1 counts as No.
    return m_pressedKey == kConfirmKey ? MessageAnswer::Yes : MessageAnswer::No;
}

void MessageDialogC::DeliverFunctionKey(Key key)
{
    if (GetFunctionKeyCaption(key).IsEmpty())
        return;
    m_pressedKey = key;
    m_open = false;
}

MessageDialogC* MessageDialogC::GetFront()
{
    return openBoxes().empty() ? nullptr : openBoxes().back();
}

void MessageDialogC::PressKey(Key key)
{
    // Leaves m_pressedKey empty, so the box closes unconfirmed.
    if (key == Key::Esc)
        m_open = false;
    else if (key == Key::Enter && m_buttons == MessageButtons::Ok)
        DeliverFunctionKey(kConfirmKey);
    else if (IsFunctionKey(key))
        DeliverFunctionKey(key);
}

void ShowErrorBox(StringC text)
{
    MessageDialogC box;
    box.SetKind(MessageKind::Error, 0);
    box.SetButtons(MessageButtons::Ok);
    box.SetText(std::move(text));
    box.DoModal();
}

} // namespace GUI
