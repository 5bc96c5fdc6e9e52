#pragma once

#include "host/Player.h"

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

namespace QDX::Host
{

/// Starts the application, plays the script and ends the application, calling `onPrint` in place of each "print": so
/// a benchmark takes its moments and footprints in the middle of what the surveyor does. Throws std::runtime_error
/// with the reason where the script stops.
inline void playMarked(Host& host, Console& console, const std::string& script, std::function<void()> onPrint)
{
    struct Printer : std::streambuf
    {
        explicit Printer(std::function<void()> handler) : onFlush(std::move(handler)) {}

        int overflow(int byte) override { return byte; }
        int sync() override
        {
            onFlush();
            return 0;
        }

        std::function<void()> onFlush;
    };

    Printer printer(std::move(onPrint));
    std::ostream out(&printer);
    if (const auto failure = playScript(parseScript("benchmark", script), host, console, out))
        throw std::runtime_error(*failure);
}

} // namespace QDX::Host
