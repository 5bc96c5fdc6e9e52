/*
 * Plays a script against a host, at most one new command for each idle call of the loop. The
 * callback given to run first collects faults, then lets a pending wait pass, and only then plays
 * the next line, which Player turns into input, aiming or a check. Idle calls can nest, because a
 * command that opens a message box returns only after later commands have closed it. The first
 * failure is kept, stops the loop and becomes the result.
 */
#include "host/Player.h"

#include "host/ScreenText.h"
#include "platform/gui/Screen.h"

#include <algorithm>
#include <ostream>
#include <utility>

using GUI::ScreenC;
using GUI::ScreenState;
using HALTools::LoopC;

namespace QDX::Host
{
namespace
{

// Bounds a wait for rest, which would otherwise last for ever if the instrument stayed busy or
// one-shot timers kept following each other.
constexpr Time kLongestWait = std::chrono::hours(1);

template <typename... Values>
[[noreturn]] void refuse(const char* reason, const Values&... values)
{
    throw CommandError(StringC::Format(reason, values...).ToStdString());
}

/// The number that goes with the text, or else with the first text that contains it.
std::optional<int> findText(const std::vector<std::pair<int, StringC>>& entries, const StringC& wanted)
{
    // An exact match wins over an earlier partial one: among "Point 10" and "Point 1", the text
    // "Point 1" gives the second, though the first contains it.
    auto found = std::ranges::find(entries, wanted, &std::pair<int, StringC>::second);
    if (found == entries.end())
        found = std::ranges::find_if(entries, [&](const auto& entry)
                                     { return entry.second.Wide().find(wanted.Wide()) != std::wstring::npos; });
    return found == entries.end() ? std::nullopt : std::optional(found->first);
}

// Each cell is entered with the number of its row, so a text in whichever column leads to the row.
std::optional<int> findRow(const ScreenState::List& list, const StringC& wanted)
{
    std::vector<std::pair<int, StringC>> cells;
    for (int row = 0; row < std::ssize(list.rows); ++row)
        for (const StringC& cell : list.rows[row])
            cells.emplace_back(row, cell);
    return findText(cells, wanted);
}

} // namespace

Player::Player(Host& host, Console& console, std::ostream& printer)
    : m_host(host), m_console(console), m_printer(printer)
{
}

void Player::play(const Command& command)
{
    // The overload of carryOut is chosen by the type of the command, so a new kind of command
    // needs an overload of its own.
    std::visit([this](const auto& alternative) { carryOut(alternative); }, command);
}

bool Player::keepWaiting()
{
    const LoopC& loop = LoopC::Instance();
    // Rest means that the instrument is idle and no one-shot timer is pending; repeating timers do
    // not count, as they would never let the wait end. Setting the end back to zero makes the
    // comparison below finish the wait.
    if (m_waitsForRest && !m_host.instrument().IsBusy() && !loop.HasOneShotTimer())
        m_endOfWait = {};
    if (loop.Now() >= m_endOfWait)
        return false;
    // Passes time only as far as the next timer, so one wait can take many idle calls.
    m_host.passTime(m_endOfWait);
    return true;
}

// Guards the commands that work on the fields, lists and menus under a box. Key presses do without
// it, since a key is what closes the box.
ScreenState Player::uncoveredScreen() const
{
    ScreenState screen = m_host.screen();
    if (screen.message)
        refuse("a message box is in the way: %s", screen.message->text);
    return screen;
}

void Player::carryOut(const PressKey& command)
{
    m_host.pressKey(command.key);
}

void Player::carryOut(const Choose& command)
{
    const ScreenState screen = uncoveredScreen();
    if (std::ranges::count(screen.menu, command.itemId, &ScreenState::MenuItem::id) == 0)
        refuse("\"%s\" has no menu item %d", screen.title, command.itemId);
    ScreenC::ChooseMenuItem(command.itemId);
}

void Player::carryOut(const Select& command)
{
    ScreenState screen = uncoveredScreen();
    // A list row takes precedence; choice fields are tried only if no row fits.
    if (const std::optional<int> row = screen.list ? findRow(*screen.list, command.text) : std::nullopt)
        return ScreenC::SelectListRow(*row);

    // The entries of a choice field are rows of a list too, and the field in focus is the likeliest to be meant.
    std::stable_partition(screen.rows.begin(), screen.rows.end(), std::mem_fn(&ScreenState::Row::focused));
    for (const ScreenState::Row& field : screen.rows)
    {
        if (!field.fieldId || !field.choices || field.mode != GUI::FieldMode::Editable)
            continue;
        // Goes through Set with the entry's number, not its text, so the checks there apply as
        // well. Choosing "Left" from an entry {3, "Left"} enters "3".
        if (const std::optional<int> value = findText({field.choices->begin(), field.choices->end()}, command.text))
            return carryOut(Set{*field.fieldId, StringC::Format("%d", *value)});
    }
    refuse("\"%s\" has no row \"%s\"", screen.title, command.text);
}

void Player::carryOut(const Set& command)
{
    const ScreenState screen = uncoveredScreen();
    const auto field = std::ranges::find(screen.rows, command.fieldId, &ScreenState::Row::fieldId);
    if (field == screen.rows.end())
        refuse("\"%s\" has no field %d", screen.title, command.fieldId);
    if (field->mode != GUI::FieldMode::Editable)
        refuse("field %d (%s) cannot be edited", command.fieldId, field->caption);
    if (!ScreenC::EnterValue(command.fieldId, command.value))
        refuse("field %d (%s) refuses \"%s\"", command.fieldId, field->caption, command.value);
}

void Player::carryOut(const AimAtAngles& command)
{
    m_host.aim(command.hzGon, command.vGon);
}

void Player::carryOut(const AimAtPrism& command)
{
    if (!m_host.aim(command.id))
        refuse("the site has no prism \"%s\"", command.id);
}

void Player::carryOut(const Wait& command)
{
    // Without a duration the wait ends at rest or after the longest wait. With one it runs its
    // full length, even at rest: 500 ms begun at 2000 end at 2500.
    m_waitsForRest = !command.duration;
    m_endOfWait = LoopC::Instance().Now() + command.duration.value_or(kLongestWait);
}

void Player::carryOut(const Expect& command)
{
    // Searches the text form of the whole screen, so a title, a key label or an open message can
    // match too.
    const ScreenState screen = m_host.screen();
    if (toText(screen).find(command.text) == std::string::npos)
        refuse("\"%s\" does not show \"%s\"", screen.title, command.text);
}

void Player::carryOut(const Print& /*command*/)
{
    if (!(m_printer << toText(m_host.screen()) << std::endl))
        refuse("cannot print");
}

void Player::carryOut(const Screenshot& command)
{
    if (!m_console.saveScreenshot(m_host.screen(), command.file))
        refuse("cannot write %s", command.file.string());
}

void Player::carryOut(const Start& /*command*/)
{
    m_host.start();
}

std::optional<std::string> playScript(const Script& script, Host& host, Console& console, std::ostream& printer)
{
    Player player(host, console, printer);
    std::optional<std::string> failure;
    auto next = script.lines.begin();
    int lineNumber = 0;
    bool started = false;

    const auto fail = [&](std::string reason)
    {
        // The result is a single line, but a message box text quoted in a reason may have several.
        std::ranges::replace(reason, '\n', ' ');
        if (!failure)
            failure = script.name + ":" + std::to_string(lineNumber) + ": " + reason;
        LoopC::Instance().Stop();
    };
    const auto failOnFaults = [&]
    {
        for (const std::string& fault : host.takeFaults())
            fail(fault);
    };
    const auto playNext = [&]
    {
        // The flag is set before start is called, because starting may open a box and bring
        // further idle calls before it returns.
        if (!std::exchange(started, true))
            return host.start();
        if (next == script.lines.end())
            return LoopC::Instance().Stop();
        lineNumber = next->number;
        try
        {
            // The iterator moves on before the command is played. A nested idle call must find the
            // following line, or it would play the same command again.
            player.play(next++->command);
        }
        catch (const CommandError& error)
        {
            fail(error.what());
        }
    };

    host.run(console,
             [&]
             {
                 failOnFaults();
                 if (!failure && !player.keepWaiting())
                     playNext();
             });
    // Closing the applications at the end of run can bring up faults that no idle call has
    // collected.
    failOnFaults();
    // Lines are also left over after a failed command, but fail keeps the first reason, so this
    // one shows only if nothing else went wrong.
    if (next != script.lines.end())
        fail("the window was closed before the end of the script");
    return failure;
}

} // namespace QDX::Host
