#include "platform/base/Angles.h"

#include <cmath>

namespace Math
{

bool WrapToRange(double& value, double lower, double upper)
{
    if (!std::isfinite(value) || !(lower < upper))
        return false;
    if (value >= lower && value < upper)
        return true;

    const double period = upper - lower;
    const double remainder = std::fmod(value - lower, period);
    const double wrapped = lower + (remainder < 0.0 ? remainder + period : remainder);
    // A hair below the lower end rounds to the upper end, which is outside.
    value = wrapped < upper ? wrapped : lower;
    return true;
}

double WrapAngle(double radians)
{
    WrapToRange(radians, 0.0, kFullCircle);
    return radians;
}

} // namespace Math
