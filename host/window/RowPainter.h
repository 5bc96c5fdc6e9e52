#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/ScreenState.h"

namespace QDX::Host
{

/// Fields and lines of text, as large as they fit; too many scroll with the focus.
void paintRows(Canvas& canvas, const QRect& area, const std::vector<GUI::ScreenState::Row>& rows);

/// The page of a list that holds its selected row. `inputFor` tells what a click on a row does.
void paintList(Canvas& canvas, QRect area, const GUI::ScreenState::List& list,
               const std::function<Input(int row)>& inputFor);

} // namespace QDX::Host
