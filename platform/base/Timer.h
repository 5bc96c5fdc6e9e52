#pragma once

#include "platform/base/Observer.h"

#include <chrono>
#include <optional>

namespace HALTools
{

/// Notifies its subject when its time has passed on the loop's clock, always from the loop, and also while a message
/// box is open. Timers that are due together fire in the order in which they were started; one started with no delay
/// fires before any later key. Starting again replaces the running time, and destruction stops it.
class QDX_PLATFORM_EXPORT TimerC
{
public:
    TimerC() = default;
    TimerC(const TimerC&) = delete;
    TimerC& operator=(const TimerC&) = delete;
    ~TimerC();

    void StartOnce(std::chrono::milliseconds delay);
    void Start(std::chrono::milliseconds period);
    void Stop();

    SubjectC& GetSubject() { return m_subject; }

private:
    friend class LoopC;

    void Expire();

    SubjectC m_subject;
    std::optional<std::chrono::milliseconds> m_period;
};

} // namespace HALTools
