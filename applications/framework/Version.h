#pragma once

#include "platform/base/StringC.h"

namespace QDXApplications
{

constexpr int kVersionMajor = 7;
constexpr int kVersionMinor = 13;

inline StringC versionText()
{
    return StringC::Format("%d.%d", kVersionMajor, kVersionMinor);
}

} // namespace QDXApplications
