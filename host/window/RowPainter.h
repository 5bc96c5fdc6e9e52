#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/ScreenState.h"

namespace QDX::Host
{

/// Fields and lines of text, as large as they fit; too many scroll with the focus.
void paintRows(Canvas& canvas, const QRect& area, const std::vector<GUI::ScreenState::Row>& rows);

} // namespace QDX::Host
