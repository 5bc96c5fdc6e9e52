#include "platform/base/Timer.h"

#include "platform/base/Loop.h"

#include <algorithm>

using namespace std::chrono_literals;

namespace HALTools
{

TimerC::~TimerC()
{
    Stop();
}

void TimerC::StartOnce(std::chrono::milliseconds delay)
{
    m_period.reset();
    LoopC::Instance().Schedule(*this, delay);
}

void TimerC::Start(std::chrono::milliseconds period)
{
    // Without any period the loop would never get to a key.
    m_period = std::max(period, 1ms);
    LoopC::Instance().Schedule(*this, *m_period);
}

void TimerC::Stop()
{
    LoopC::Instance().Unschedule(*this);
}

void TimerC::Expire()
{
    if (m_period)
        Start(*m_period);
    else
        Stop();
    m_subject.Notify(0);
}

} // namespace HALTools
