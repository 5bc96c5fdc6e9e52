#include "calculations/morph/StepCounts.h"

#include <algorithm>

namespace QDX::Calculations::Morph
{

namespace
{

/// The two ends of an arc.
constexpr int kMinArcSteps = 2;

/// The whole number in a quotient, which rounding must not leave one short.
int wholeSteps(double quotient, int least)
{
    return quotient > least ? static_cast<int>(quotient + kEps) : least;
}

} // namespace

int arcStepCount(const MorphSettings& settings, double circumference, double length)
{
    return wholeSteps(length / circumference * settings.divisions, kMinArcSteps);
}

AngularSteps angularStepCount(const MorphSettings& settings, const PerSide<double>& begin, const PerSide<double>& end)
{
    const double startSpan = end[kStart] - begin[kStart];
    const double endSpan = end[kEnd] - begin[kEnd];
    const int count = wholeSteps(std::max(startSpan, endSpan) / settings.angularStep(), 1);
    return {count, begin, {startSpan / count, endSpan / count}};
}

} // namespace QDX::Calculations::Morph
