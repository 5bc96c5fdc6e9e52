#pragma once

#include "platform/gui/FunctionKeys.h"

#include <optional>

namespace GUI
{

enum class MessageKind
{
    Error = 0,
    Warning = 1,
    Question = 2,
    Information = 3
};

enum class MessageButtons
{
    Custom = 0, ///< only the function keys that the caller sets active
    Ok = 2,     ///< F1 or Enter
    YesNo = 12  ///< F1 and F6
};

enum class MessageAnswer
{
    None = 0,
    Ok = 1,
    Yes = 4,
    No = 5
};

/// A message box, made on the stack. While it is open it takes all keys; timers and the instrument go on.
class QDX_PLATFORM_EXPORT MessageDialogC : public FunctionKeyEventI
{
public:
    /// The number is shown, for the surveyor to quote; 0 for none.
    void SetKind(MessageKind kind, int number);
    void SetButtons(MessageButtons buttons);
    void SetText(StringC text) { m_text = std::move(text); }

    /// Returns when the box has been closed: by one of its keys, by Esc, or with the window. In a test that has no
    /// host it returns at once, unconfirmed.
    void DoModal();

    /// Whether it was closed by one of its keys.
    bool IsConfirmed() const { return m_pressedKey.has_value(); }
    /// That function key.
    std::optional<Key> GetPressedKey() const { return m_pressedKey; }
    MessageAnswer GetPressedButton() const;

    void DeliverFunctionKey(Key key) override;

private:
    friend class ScreenC;

    /// The latest of the open boxes, or null.
    static MessageDialogC* GetFront();
    void PressKey(Key key);

    MessageKind m_kind = MessageKind::Information;
    int m_number = 0;
    MessageButtons m_buttons = MessageButtons::Custom;
    StringC m_text;
    bool m_open = false;
    std::optional<Key> m_pressedKey;
};

/// Shows an error without a number, and returns when its box has been closed.
QDX_PLATFORM_EXPORT void ShowErrorBox(StringC text);

} // namespace GUI
