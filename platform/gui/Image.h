#pragma once

#include "platform/Export.h"

#include <filesystem>
#include <string_view>

namespace GUI
{

struct ImageC
{
    std::filesystem::path file;
};

} // namespace GUI

namespace GuiPlus
{

/// An image of an application, by its path from the folder that holds the plug-in. "$SCALEFACTOR$" stands for "2x",
/// so "MenuIcons/Setup_$SCALEFACTOR$.png" is build/release/lib/MenuIcons/Setup_2x.png.
///
/// A menu icon is 192 pixels square, for 96 on the screen, with a clear background. It stands on a dark tile (#1b242e),
/// where text is #e8eef4 and what has the focus is #ffb627. A missing file leaves the tile without a picture.
QDX_PLATFORM_EXPORT GUI::ImageC GetAppImage(int applicationId, std::string_view path);

/// Called by whoever loads the plug-in.
QDX_PLATFORM_EXPORT void SetAppImageFolder(int applicationId, std::filesystem::path folder);

} // namespace GuiPlus
