/*
 * Hands the point's components to RawPointHelper; for the angles they travel in a temporary array,
 * which lives until the call has returned.
 */
#include "calculations/geometry/ENHPoint.h"

#include "calculations/geometry/RawPointHelper.h"

#include <array>

namespace QDX::Calculations
{

double ENHPoint::lengthOfEastNorthProjection() const
{
    return RawPointHelper::length2D(east, north);
}

double ENHPoint::azimuthAngle() const
{
    return RawPointHelper::azimuthAngle(std::array{east, north, height}.data());
}

double ENHPoint::elevationAngle() const
{
    return RawPointHelper::elevationAngle(std::array{east, north, height}.data());
}

} // namespace QDX::Calculations
