#include "platform/gui/Ctrl.h"

#include "platform/base/Loop.h"

namespace GUI
{

void CtrlC::Update()
{
    HALTools::LoopC::Instance().Redraw();
}

} // namespace GUI
