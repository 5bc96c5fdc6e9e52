#pragma once

#include "host/Console.h"
#include "host/PlugIn.h"
#include "host/simulator/Simulator.h"
#include "platform/base/Assertion.h"
#include "platform/base/StorageManager.h"
#include "platform/base/Trace.h"
#include "platform/database/DatabaseManager.h"
#include "platform/instrument/TpsFacade.h"

#include <functional>

namespace QDX::Host
{

struct Folders
{
    /// The root of the USB stick; without such a folder none is plugged in.
    std::filesystem::path stick;
    /// The instrument's internal memory, made when missing.
    std::filesystem::path state;
};

/// An instrument that is switched on: the platform on a simulated total station, and the plug-in if one is given.
/// There is one at a time, and any number may follow one another.
class Host : private HALTools::LoopDriverI
{
public:
    /// Throws std::runtime_error if the state folder cannot be made.
    Host(Site site, const Folders& folders, std::optional<PlugIn> plugIn);
    ~Host() override;

    /// Runs the loop until it is stopped, calling `onIdle` whenever no timer is due, and then ends the applications
    /// as closing the window does.
    void run(Console& console, std::function<void()> onIdle);
    /// Lets the console's time pass, up to the next timer and at most to `limit`.
    void passTime(std::optional<Time> limit = std::nullopt);

    /// Starts the plug-in's application unless it is running.
    void start();
    void pressKey(GUI::Key key);
    /// The platform's screen, or when no application runs the host's own, on which F1 starts it.
    GUI::ScreenState screen() const;

    /// To Hz and V as the instrument reads, in gon. Like the next, it is ignored while the instrument is busy.
    void aim(double hzGon, double vGon);
    /// False for a prism that the site does not have.
    bool aim(const StringC& prismId);

    Simulator& simulator() { return m_simulator; }
    TpsFacade& instrument() { return m_instrument; }
    ABL::DatabaseManagerC& jobs() { return m_jobs; }

    /// What has gone wrong since the last call.
    std::vector<HALTools::AssertionReport> takeAssertions() { return m_assertions.TakeReports(); }
    std::vector<std::string> takeExceptions();
    /// Both of them, a line each.
    std::vector<std::string> takeFaults();

private:
    void OnIdle() override { m_onIdle(); }
    void OnRedraw() override { m_console->redraw(); }
    void OnException(const std::string& what) override;

    HALTools::AssertionLogC m_assertions;
    Common::MountC m_internalMemory;
    std::optional<Common::MountC> m_stick;
    Utilities::TraceFileC m_trace;
    Simulator m_simulator;
    ABL::DatabaseManagerC m_jobs;
    TpsFacade m_instrument;
    std::optional<PlugIn> m_plugIn;

    Console* m_console = nullptr;
    std::function<void()> m_onIdle;
    std::vector<std::string> m_exceptions;
    bool m_showsException = false;
};

} // namespace QDX::Host
