#pragma once

#include "host/Console.h"
#include "host/window/Toolkit.h"

namespace QDX::Host
{

/// Needs no display, and yet takes screenshots. It starts Qt for the first of them.
class OffscreenConsole : public HeadlessConsole
{
public:
    bool saveScreenshot(const GUI::ScreenState& screen, const std::filesystem::path& file) override;

private:
    std::optional<Toolkit> m_toolkit;
};

} // namespace QDX::Host
