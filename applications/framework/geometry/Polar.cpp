/*
 * Converts between grid points and polar values by way of the platform's survey functions. Both
 * directions write their results whatever the status, so callers must test the returned bool
 * before using them.
 */
#include "applications/framework/geometry/Polar.h"

#include "platform/instrument/SurveyMath.h"

namespace QDXApplications
{

using QDX::Calculations::ENHPoint;

namespace
{

SDI::PointC toPlatformPoint(const ENHPoint& point)
{
    return SDI::PointC::Reference({point.east, point.north, point.height});
}

} // namespace

ENHPoint toEnhPoint(const SDI::PointC& point)
{
    const SDI::CoordinateC coordinate = point.GetCoordinate();
    return {coordinate.GetEast(), coordinate.GetNorth(), coordinate.GetHeight()};
}

bool calculatePolarFromStation(const ENHPoint& station, const ENHPoint& target, double& hz, double& v,
                               double& slopeDistance)
{
    SDI::TPSMeasDataC sight;
    const Math::Status status = Math::PolarFromPoints(sight, toPlatformPoint(station), toPlatformPoint(target));
    hz = sight.GetHz();
    v = sight.GetV();
    slopeDistance = sight.GetSlopeDistance();
    return status == Math::Status::Ok;
}

bool calculatePointFromPolar(ENHPoint& target, const ENHPoint& station, double hz, double v, double slopeDistance)
{
    // Negative in face II, where the line of sight runs opposite to Hz.
    const double horizontal = std::sin(v) * slopeDistance;
    // With hz 0, v 3π/2 and a slope distance of 10, `horizontal` is -10, so the point lies 10 m
    // away in direction π.
    const double direction = Math::WrapAngle(horizontal < 0.0 ? hz + Math::kHalfCircle : hz);

    SDI::PointC point;
    // The sign is already in the direction; passing it with the distance as well would turn the
    // point back.
    const Math::Status status = Math::PointFromPolar(point, toPlatformPoint(station), std::abs(horizontal), direction,
                                                     std::cos(v) * slopeDistance);
    target = toEnhPoint(point);
    return status == Math::Status::Ok;
}

} // namespace QDXApplications
