/*
 * Saves screens as PNG files through Qt's offscreen platform, with one toolkit kept for all
 * screenshots.
 */
#include "host/window/OffscreenConsole.h"

#include "host/window/ScreenPainter.h"

namespace QDX::Host
{

bool OffscreenConsole::saveScreenshot(const GUI::ScreenState& screen, const std::filesystem::path& file)
{
    if (!m_toolkit)
    {
        // Qt picks its platform when the application starts, so this must come before the toolkit.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_toolkit.emplace();
    }
    return saveAsPng(screen, file);
}

} // namespace QDX::Host
