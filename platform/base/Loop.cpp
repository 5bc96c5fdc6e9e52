/*
 * Runs timers and deferred work against a clock that moves only through AdvanceTo. Due timers fire
 * one by one through Call, which carries out deferred work once the outermost callback has ended.
 * RunUntil leaves the passing of time to the driver, while RunFor moves the clock itself.
 */
#include "platform/base/Loop.h"

#include "platform/base/Timer.h"
#include "platform/base/Trace.h"

#include <algorithm>

namespace HALTools
{
namespace
{

// Call it only while an exception is being handled; the bare throw would otherwise terminate the
// process.
std::string describeCurrentException()
{
    try
    {
        throw;
    }
    catch (const std::exception& exception)
    {
        return exception.what();
    }
    catch (...)
    {
        return "unknown exception";
    }
}

} // namespace

LoopC& LoopC::Instance()
{
    static LoopC loop;
    return loop;
}

void LoopC::Call(const std::function<void()>& callback)
{
    // A nested call runs at once and leaves deferred work to the outermost one.
    if (m_inCallback)
        return Guard(callback);

    m_inCallback = true;
    // Clears the flag even if Guard rethrows, as it does without a driver.
    const std::unique_ptr<bool, void (*)(bool*)> leave(&m_inCallback, [](bool* inCallback) { *inCallback = false; });
    Guard(callback);
    while (!m_deferred.empty())
    {
        const std::function<void()> work = std::move(m_deferred.front());
        // Taken out before it runs, since the work may defer more, which this same loop then
        // reaches.
        m_deferred.pop_front();
        Guard(work);
    }
    ++m_turn;
}

void LoopC::Guard(const std::function<void()>& callback)
{
    try
    {
        callback();
    }
    catch (...)
    {
        const std::string what = describeCurrentException();
        Utilities::TracePrintf("Exception escaped a callback: %s", what);
        if (!m_driver)
            throw;
        m_driver->OnException(what);
    }
}

void LoopC::Defer(std::function<void()> work)
{
    // Outside a callback, Call runs the work straight away; inside one, it waits.
    Call([&] { m_deferred.push_back(std::move(work)); });
}

void LoopC::Dispose(std::shared_ptr<void> object)
{
    // Lets a callback dispose of the object it is running in.
    Defer([object = std::move(object)]() mutable { object.reset(); });
}

void LoopC::Redraw()
{
    if (m_driver)
        m_driver->OnRedraw();
}

void LoopC::AdvanceTo(Time time)
{
    m_now = std::max(m_now, time);
}

void LoopC::RunFor(Time duration)
{
    const Time end = m_now + duration;
    // With timers at 30 and 50 ms, RunFor(100ms) stops the clock at 30, 50 and 100. A timer due
    // exactly at the end still fires.
    while (FireDueTimer() || m_now < end)
        AdvanceTo(std::min(GetNextDueTime().value_or(end), end));
}

std::optional<LoopC::Time> LoopC::GetNextDueTime() const
{
    return m_timers.empty() ? std::nullopt : std::optional(m_timers.begin()->first);
}

bool LoopC::HasOneShotTimer() const
{
    return std::ranges::any_of(m_timers, [](const auto& entry) { return !entry.second->m_period; });
}

void LoopC::SetDriver(LoopDriverI* driver)
{
    m_driver = driver;
    // A new driver also lifts an earlier Stop.
    m_stopped = false;
}

void LoopC::RunUntil(const std::function<bool()>& done)
{
    while (!m_stopped && !done())
    {
        if (FireDueTimer())
            continue;
        // Without a driver nothing would move the clock, so this returns although done() is still
        // false.
        if (!m_driver)
            return;
        m_driver->OnIdle();
    }
}

void LoopC::Schedule(TimerC& timer, Time delay)
{
    // Keeps one entry per timer, so scheduling again replaces the old due time.
    Unschedule(timer);
    m_timers.emplace(m_now + delay, &timer);
}

void LoopC::Unschedule(const TimerC& timer)
{
    std::erase_if(m_timers, [&](const auto& entry) { return entry.second == &timer; });
}

bool LoopC::FireDueTimer()
{
    if (m_timers.empty() || m_timers.begin()->first > m_now)
        return false;
    // The entry is still in m_timers here; Expire has to remove or reschedule it, or it stays due.
    Call([timer = m_timers.begin()->second] { timer->Expire(); });
    return true;
}

} // namespace HALTools
