#pragma once

#include <string>

namespace QDXApplicationsBusiness
{

/// Where a point lies against the design profile.
struct ProfileCalculationResults
{
    double distance = 0.0;  ///< Positive outside the profile.
    double derolment = 0.0; ///< Along the profile from the crown, positive to the right.
    std::wstring profileName;
};

} // namespace QDXApplicationsBusiness
