/*
 * Holds the version and its date; versionText joins the two numbers without padding, so 7 and 13
 * give "7.13".
 */
#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/StringC.h"

namespace QDXApplications
{

constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 13;
constexpr GeoMath::CalendarTime kVersionDate{.year = 2023, .month = 12, .day = 6};

inline StringC versionText()
{
    return StringC::Format("%d.%d", kVersionMajor, kVersionMinor);
}

} // namespace QDXApplications
