#include "platform/gui/EditStringCtrl.h"

#include "platform/gui/ScreenState.h"

namespace GUI
{

void EditStringCtrlC::Describe(ScreenState& screen) const
{
    screen.rows.emplace_back().text = m_text;
}

} // namespace GUI
