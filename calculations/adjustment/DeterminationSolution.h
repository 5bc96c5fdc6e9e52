#pragma once

#include "calculations/adjustment/IdentifiedPoint.h"

#include <map>
#include <string>

namespace QDX::Calculations
{

/// One way of laying the targets onto fix points within the tolerances.
struct DeterminationSolution
{
    std::map<std::wstring, IdentifiedPoint> assignments; ///< The fix point of each measurement id.
    double score = 0.0; ///< Weighted squared residuals in square metres; less is better.
};

} // namespace QDX::Calculations
