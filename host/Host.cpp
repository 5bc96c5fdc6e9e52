/*
 * Ties the platform's one event loop to a console, a simulated instrument and the plug-in. While
 * run is active the host is the loop's driver, and the loop calls it back for idle time, redraws
 * and exceptions. Input goes on to the screen or the simulator, and screen gives back what is to
 * be seen. Exceptions pile up until a take method empties the list.
 */
#include "host/Host.h"

#include "platform/base/Angles.h"
#include "platform/base/StatusLine.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/Screen.h"

#include <stdexcept>
#include <utility>

namespace fs = std::filesystem;
using HALTools::LoopC;

namespace QDX::Host
{
namespace
{

constexpr GUI::Key kStartKey = GUI::Key::F1;

// Makes the folder while the initializer list is still running, before the memory is mounted on
// it. It hands back its own argument, so the call can stand where the path is needed.
const fs::path& withProjectFolder(const fs::path& state)
{
    const fs::path projects = state / "QDX";
    std::error_code error;
    fs::create_directories(projects, error);
    if (error)
        throw std::runtime_error(projects.string() + ": cannot be made: " + error.message());
    return state;
}

// An open message box also counts as activity. Otherwise F1 would start the plug-in instead of
// reaching the box.
bool isAtRest(const GUI::ScreenState& screen)
{
    return !GUI::AppManagerC::Instance().HasApplications() && !screen.message;
}

} // namespace

Host::Host(Site site, const Folders& folders, std::optional<PlugIn> plugIn)
    : m_internalMemory(Common::StorageInternal, withProjectFolder(folders.state)),
      m_trace(folders.state / "trace.log"),
      m_simulator(std::move(site)),
      m_jobs(folders.state / "jobs", m_simulator.site().controlPoints),
      m_instrument(m_simulator),
      m_plugIn(plugIn)
{
    // With an error code, is_directory gives false instead of throwing for a path that cannot be
    // examined, and the host then simply has no stick.
    std::error_code ignored;
    if (fs::is_directory(folders.stick, ignored))
        m_stick.emplace(Common::StorageRemovable, folders.stick);
}

// The loop and the status line are singletons that outlive the host, so neither may keep its
// pointer or its text.
Host::~Host()
{
    LoopC::Instance().SetDriver(nullptr);
    HALTools::StatusLineC::Instance().Show({});
}

void Host::run(Console& console, std::function<void()> onIdle)
{
    m_console = &console;
    m_onIdle = std::move(onIdle);
    LoopC& loop = LoopC::Instance();
    loop.SetDriver(this);
    loop.RunUntil([] { return false; });
    // The host is still the driver here, so an exception the loop reports while the applications
    // close is recorded too.
    GUI::AppManagerC::Instance().CloseAll();
    loop.SetDriver(nullptr);
}

void Host::passTime(std::optional<Time> limit)
{
    const std::optional<Time> due = LoopC::Instance().GetNextDueTime();
    // Takes the earlier of the two moments: with a timer due at 500 and a limit of 200 it is 200,
    // with one due at 100 it is 100. If neither exists, the console gets nullopt.
    m_console->passTime(due && (!limit || due < limit) ? due : limit);
}

void Host::start()
{
    if (m_plugIn)
        LoopC::Instance().Call([&] { m_plugIn->start(); });
}

void Host::pressKey(GUI::Key key)
{
    if (key == kStartKey && isAtRest(GUI::ScreenC::GetState()))
        start();
    else
        GUI::ScreenC::PressKey(key);
}

GUI::ScreenState Host::screen() const
{
    GUI::ScreenState screen = GUI::ScreenC::GetState();
    if (isAtRest(screen))
    {
        screen.title = "Home";
        screen.rows.emplace_back().text = "No application is running.";
        screen.functionKeys.front() = "Start";
    }
    return screen;
}

void Host::aim(double hzGon, double vGon)
{
    m_simulator.byHand(
        [&] { m_instrument.TurnByHand(GeoMath::ConvertAngleToRadians(hzGon), GeoMath::ConvertAngleToRadians(vGon)); });
}

bool Host::aim(const StringC& prismId)
{
    const std::optional<TPI::CircleReading> reading = m_simulator.readingTo(prismId);
    if (reading)
        m_simulator.byHand([&] { m_instrument.TurnByHand(*reading); });
    return reading.has_value();
}

std::vector<std::string> Host::takeExceptions()
{
    return std::exchange(m_exceptions, {});
}

std::vector<std::string> Host::takeFaults()
{
    std::vector<std::string> faults;
    for (const HALTools::AssertionReport& report : takeAssertions())
        faults.push_back("assertion failed at " + report.file + ":" + std::to_string(report.line) + ": " +
                         report.expression);
    for (const std::string& what : takeExceptions())
        faults.push_back("exception escaped: " + what);
    return faults;
}

void Host::OnException(const std::string& what)
{
    m_exceptions.push_back(what);
    // A repeating timer that throws must not bury the screen under boxes.
    if (std::exchange(m_showsException, true))
        return;
    // The text is captured by value because the box opens later, when the caller's string may be
    // gone. The flag falls only after the box has closed, and exceptions in between are recorded
    // without a box of their own.
    LoopC::Instance().Defer(
        [this, what]
        {
            GUI::ShowErrorBox(StringC::Format("The last step could not be completed:\n%s", what));
            m_showsException = false;
        });
}

} // namespace QDX::Host
