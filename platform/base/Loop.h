#pragma once

#include "platform/Export.h"

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace HALTools
{

class TimerC;

/// The world outside the loop: a window or a script.
class QDX_PLATFORM_EXPORT LoopDriverI
{
public:
    virtual ~LoopDriverI() = default;

    /// No timer is due: feed in one input, let time pass, or stop the loop. An input that opens a message box does
    /// not return until the box is closed, and meanwhile this is called again.
    virtual void OnIdle() = 0;
    /// The screen has changed in the middle of a callback, which may yet take long.
    virtual void OnRedraw() = 0;
    /// An exception has escaped a callback, and has been traced.
    virtual void OnException(const std::string& what) = 0;
};

/// The one loop, on which every callback runs. Its clock moves only when it is told to: with the real time in the
/// window, and from timer to timer in a script or a test.
class QDX_PLATFORM_EXPORT LoopC
{
public:
    using Time = std::chrono::milliseconds;

    static LoopC& Instance();

    /// Runs a callback. An exception that escapes it goes to the driver (without one, to the caller). When the
    /// outermost callback has returned, what was deferred is done.
    void Call(const std::function<void()>& callback);
    /// Runs `work` once the outermost callback has returned, before any timer: not while a message box is open, and
    /// at once if no callback is running.
    void Defer(std::function<void()> work);
    /// Destroys an object when no callback can be using it any more.
    void Dispose(std::shared_ptr<void> object);
    /// Counts the outermost callbacks that have returned.
    unsigned GetTurn() const { return m_turn; }
    /// Lets the driver show the screen without waiting for the running callback to return.
    void Redraw();

    Time Now() const { return m_now; }
    /// Moves the clock, never backwards. Fires nothing.
    void AdvanceTo(Time time);
    /// Lets time pass and fires the timers on the way; for tests without a driver.
    void RunFor(Time duration);
    /// When the next timer is due, if any runs.
    std::optional<Time> GetNextDueTime() const;
    bool HasOneShotTimer() const;

    /// Null for none. The loop is no longer stopped.
    void SetDriver(LoopDriverI* driver);
    /// Fires timers and asks the driver for more until `done` holds or the loop is stopped. Nests. Without a driver
    /// it returns when no timer is due.
    void RunUntil(const std::function<bool()>& done);
    /// Makes every RunUntil return, and so leaves open message boxes unconfirmed.
    void Stop() { m_stopped = true; }

private:
    friend class TimerC;

    void Schedule(TimerC& timer, Time delay);
    void Unschedule(const TimerC& timer);
    bool FireDueTimer();
    void Guard(const std::function<void()>& callback);

    Time m_now{};
    std::multimap<Time, TimerC*> m_timers;
    std::deque<std::function<void()>> m_deferred;
    LoopDriverI* m_driver = nullptr;
    bool m_inCallback = false;
    bool m_stopped = false;
    unsigned m_turn = 0;
};

} // namespace HALTools
