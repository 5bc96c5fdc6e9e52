/*
 * Counts the living objects, so that nested ones keep the busy state until the last is destroyed.
 */
#include "platform/gui/Hourglass.h"

#include "platform/base/Loop.h"

namespace GUI
{
namespace
{

int hourglasses = 0;

} // namespace

HourglassC::HourglassC()
{
    ++hourglasses;
    HALTools::LoopC::Instance().Redraw();
}

HourglassC::~HourglassC()
{
    --hourglasses;
}

bool HourglassC::IsShown()
{
    return hourglasses > 0;
}

} // namespace GUI
