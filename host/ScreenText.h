#pragma once

#include "platform/gui/ScreenState.h"

#include <string>

namespace QDX::Host
{

/// The screen as lines of UTF-8:
///
///     == Title ==
///     Tabs: [In front] | Another
///       A line of text
///     > [1] Field in focus: 12.345 m
///       [2] Field that only shows: 7 (read-only)
///     Message 6864: The text of an open box
///     Status: The status line
///     Keys: F1 OK | F4 Info
///
/// A menu item reads "> [id] Text" like a field, and a row of a list "> cell | cell".
std::string toText(const GUI::ScreenState& screen);

} // namespace QDX::Host
