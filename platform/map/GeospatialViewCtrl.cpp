/*
 * Fills the control's screen state with the drawing its data provider gives.
 */
#include "platform/map/GeospatialViewCtrl.h"

#include "platform/gui/ScreenState.h"

namespace GSV
{

void GeospatialViewCtrlC::Describe(GUI::ScreenState& screen) const
{
    screen.drawing = m_provider.GetDrawing();
}

} // namespace GSV
