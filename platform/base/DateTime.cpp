/*
 * Converts between seconds and calendar fields, and supplies the current time. The conversions use
 * the UTC functions because a DateTime is local already and must not be shifted again. The newest
 * VirtualCalendarC sets the current time; without one, the system clock does.
 */
#include "platform/base/DateTime.h"

#include "platform/base/Loop.h"

#include <cmath>
#include <ctime>
#include <vector>

namespace
{

constexpr int kFirstYearOfTm = 1900;

std::vector<const GuiPlus::VirtualCalendarC*>& calendars()
{
    static std::vector<const GuiPlus::VirtualCalendarC*> oldestFirst;
    return oldestFirst;
}

double loopSeconds()
{
    return std::chrono::duration<double>(HALTools::LoopC::Instance().Now()).count();
}

} // namespace

namespace GeoMath
{

DateTime ComposeDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // In long, and back: the numbers come from project files and may be anything.
    std::tm fields{};
    // In int, subtracting 1900 from the smallest year would overflow.
    fields.tm_year = static_cast<int>(long{year} - kFirstYearOfTm);
    fields.tm_mon = static_cast<int>(long{month} - 1);
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    // timegm carries fields that are out of range: 31 April becomes 1 May.
    return static_cast<DateTime>(timegm(&fields));
}

CalendarTime SplitDateTime(DateTime time)
{
    // Rounds down before 1970 too: -0.5 becomes -1, which is 23:59:59 on 31 December 1969.
    const std::time_t seconds = std::llround(std::floor(time));
    std::tm fields{};
    gmtime_r(&seconds, &fields);
    return {fields.tm_year + kFirstYearOfTm,
            fields.tm_mon + 1,
            fields.tm_mday,
            fields.tm_hour,
            fields.tm_min,
            fields.tm_sec};
}

} // namespace GeoMath

namespace GuiPlus
{

VirtualCalendarC::VirtualCalendarC(GeoMath::DateTime now) : m_start(now), m_loopSecondsAtStart(loopSeconds())
{
    calendars().push_back(this);
}

VirtualCalendarC::~VirtualCalendarC()
{
    std::erase(calendars(), this);
}

GeoMath::DateTime VirtualCalendarC::Now() const
{
    // Only the loop time since construction counts: started at 1000 with the loop at 5 s, it reads
    // 1002.5 at 7.5 s.
    return m_start + (loopSeconds() - m_loopSecondsAtStart);
}

GeoMath::DateTime GetCurrentDateTime()
{
    if (!calendars().empty())
        return calendars().back()->Now();

    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset includes daylight saving time.
    return static_cast<GeoMath::DateTime>(now + local.tm_gmtoff);
}

StringC DateToString(GeoMath::DateTime time)
{
    const GeoMath::CalendarTime date = GeoMath::SplitDateTime(time);
    return StringC::Format("%02d.%02d.%d", date.day, date.month, date.year);
}

} // namespace GuiPlus
