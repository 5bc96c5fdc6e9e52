#pragma once

#include <sys/time.h>

#include <csignal>
#include <cstdlib>

namespace QDX::Testing
{

/// Aborts the process if it computes for half a minute while this lives. A busy machine does not set it off.
class Watchdog
{
public:
    Watchdog()
    {
        std::signal(SIGVTALRM, [](int) { std::abort(); });
        setTimer(kSeconds);
    }

    ~Watchdog() { setTimer(0); }

private:
    static constexpr int kSeconds = 30;

    static void setTimer(int seconds)
    {
        const itimerval timer{.it_interval = {}, .it_value = {.tv_sec = seconds, .tv_usec = 0}};
        setitimer(ITIMER_VIRTUAL, &timer, nullptr);
    }
};

} // namespace QDX::Testing
