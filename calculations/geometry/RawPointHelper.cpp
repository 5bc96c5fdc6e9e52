/*
 * Derives lengths and angles from bare doubles; a vector too short to have a direction gets the
 * angle 0 instead of rounding noise.
 */
#include "calculations/geometry/RawPointHelper.h"

#include "calculations/geometry/Utilities.h"

#include <cmath>

namespace QDX::Calculations
{
namespace
{

/// A difference shorter than this has no direction worth the name.
constexpr double kMillimetre = 0.001;

} // namespace

double RawPointHelper::length2D(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

double RawPointHelper::length(const double* point)
{
    return ENHPoint(point[0], point[1], point[2]).length();
}

double RawPointHelper::azimuthAngle(const double* point)
{
    // Each component is tested alone: (0.0009, 0.0009) gives 0 although it is 0.00127 long.
    if (std::abs(point[0]) < kMillimetre && std::abs(point[1]) < kMillimetre)
        return 0.0;
    // East comes first to count clockwise from north: (-1, 0) gives -pi/2, wrapped to 3 pi/2.
    return Utilities::getAngleAsZeroToTwoPi(std::atan2(point[0], point[1]));
}

double RawPointHelper::elevationAngle(const double* point)
{
    const double horizontal = length2D(point[0], point[1]);
    if (horizontal < kMillimetre && std::abs(point[2]) < kMillimetre)
        return 0.0;
    return std::atan2(point[2], horizontal);
}

} // namespace QDX::Calculations
