#pragma once

#include "platform/Export.h"

namespace GUI
{

/// The screen shows that it is busy while one of these lives.
class QDX_PLATFORM_EXPORT HourglassC
{
public:
    HourglassC();
    ~HourglassC();
    HourglassC(const HourglassC&) = delete;
    HourglassC& operator=(const HourglassC&) = delete;

    static bool IsShown();
};

} // namespace GUI
