#pragma once

#include "host/window/Canvas.h"
#include "platform/gui/ScreenState.h"

#include <filesystem>

namespace QDX::Host
{

constexpr QSize kScreenSize(800, 480);

/// Paints the instrument's screen, and gives what can be clicked on it.
std::vector<Target> paintScreen(QPainter& painter, const GUI::ScreenState& screen);

/// Needs a QGuiApplication for its fonts. False if the file cannot be written.
bool saveAsPng(const GUI::ScreenState& screen, const std::filesystem::path& file);

} // namespace QDX::Host
