#pragma once

#include "host/Console.h"

#include <memory>

namespace QDX::Host
{

class Host;

/// Whether there is a display to open a window on.
bool hasDisplay();

/// A window, or a console that needs no display and yet takes screenshots. Either starts Qt when it first needs it;
/// destroy the console before the host.
std::unique_ptr<Console> openWindow(Host& host);
std::unique_ptr<Console> openHeadlessConsole();

} // namespace QDX::Host
