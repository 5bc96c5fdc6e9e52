#pragma once

#include "platform/gui/ScreenState.h"

#include <functional>

namespace GUI
{

class BaseDialogC;

/// The surveyor's side of the platform: what the screen shows, and every input. An input is a callback of the loop.
/// One that has no target, or that a message box lies in the way of, does nothing.
class QDX_PLATFORM_EXPORT ScreenC
{
public:
    static ScreenState GetState();

    static void PressKey(Key key);
    static void ChooseMenuItem(int id);
    static void SelectListRow(int row);
    static void SelectPage(int index);
    /// Focuses an editable field and starts to edit it.
    static void ClickField(int id);
    /// Edits a field from start to end: metres, gon, a whole number, text, or the value of a choice. False, with the
    /// field as it was, if it is not there, not editable, or refuses the entry.
    static bool EnterValue(int id, const StringC& typed);

private:
    static BaseDialogC* GetFrontDialog();
    static void WithFrontDialog(const std::function<void(BaseDialogC&)>& input);
};

} // namespace GUI
