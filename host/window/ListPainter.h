#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/ScreenState.h"

namespace QDX::Host
{

/// The height of a row, in pixels.
constexpr int kListRow = 40;

/// The page of a list that holds its selected row. `inputFor` tells what a click on a row does.
void paintList(Canvas& canvas, QRect area, const GUI::ScreenState::List& list,
               const std::function<Input(int row)>& inputFor);

} // namespace QDX::Host
