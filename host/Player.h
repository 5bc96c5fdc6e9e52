#pragma once

#include "host/Host.h"
#include "host/Script.h"

#include <iosfwd>

namespace QDX::Host
{

/// Carries out commands the way the surveyor's input goes. Call it from the loop's idle time.
///
/// A command that opens a message box does not return until a later command has closed it. That is why a wait is a
/// state of the player and not a loop of its own: a timer may open a box in the middle of it.
class Player
{
public:
    Player(Host& host, Console& console, std::ostream& printer);

    /// Throws CommandError. A wait only begins.
    void play(const Command& command);
    /// Lets some of a wait pass; false once there is none.
    bool keepWaiting();

private:
    void carryOut(const PressKey& command);
    void carryOut(const Choose& command);
    void carryOut(const Select& command);
    void carryOut(const Set& command);
    void carryOut(const AimAtAngles& command);
    void carryOut(const AimAtPrism& command);
    void carryOut(const Wait& command);
    void carryOut(const Expect& command);
    void carryOut(const Print& command);
    void carryOut(const Screenshot& command);
    void carryOut(const Start& command);

    GUI::ScreenState uncoveredScreen() const;

    Host& m_host;
    Console& m_console;
    std::ostream& m_printer;
    Time m_endOfWait{};
    bool m_waitsForRest = false;
};

/// Starts the plug-in, plays the script and closes the host. It stops at a command that cannot be carried out, an
/// assertion report or an escaped exception, and then gives one line: "script:line: reason".
std::optional<std::string> playScript(const Script& script, Host& host, Console& console, std::ostream& printer);

} // namespace QDX::Host
