#pragma once

#include "platform/base/StringC.h"

namespace GeoMath
{

/// Seconds since 1 January 1970, 00:00:00, on the instrument's own calendar and clock (local time).
using DateTime = double;

struct CalendarTime
{
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const CalendarTime&, const CalendarTime&) = default;
};

/// Takes any numbers and carries what is out of range: month 0 is December of the year before.
QDX_PLATFORM_EXPORT DateTime ComposeDateTime(int year, int month, int day, int hour, int minute, int second);

/// Fractions of a second are dropped.
QDX_PLATFORM_EXPORT CalendarTime SplitDateTime(DateTime time);

} // namespace GeoMath

namespace GuiPlus
{

QDX_PLATFORM_EXPORT GeoMath::DateTime GetCurrentDateTime();

/// While it lives, the date and time start from a given value and run with the loop's clock. The newest one holds.
class QDX_PLATFORM_EXPORT VirtualCalendarC
{
public:
    explicit VirtualCalendarC(GeoMath::DateTime now);
    ~VirtualCalendarC();
    VirtualCalendarC(const VirtualCalendarC&) = delete;
    VirtualCalendarC& operator=(const VirtualCalendarC&) = delete;

    GeoMath::DateTime Now() const;

private:
    GeoMath::DateTime m_start;
    double m_loopSecondsAtStart;
};

/// Such as "06.12.2023".
QDX_PLATFORM_EXPORT StringC DateToString(GeoMath::DateTime time);

} // namespace GuiPlus
