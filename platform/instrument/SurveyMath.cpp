#include "platform/instrument/SurveyMath.h"

#include <cmath>

namespace Math
{

Status PolarFromPoints(SDI::TPSMeasDataC& sight, const SDI::PointC& station, const SDI::PointC& target)
{
    const SDI::CoordinateC from = station.GetCoordinate();
    const SDI::CoordinateC to = target.GetCoordinate();
    const double east = to.GetEast() - from.GetEast();
    const double north = to.GetNorth() - from.GetNorth();
    const double height = to.GetHeight() - from.GetHeight();
    const double level = std::hypot(east, north);
    const double distance = std::hypot(level, height);
    // An infinite or NaN coordinate carries through both hypot calls, so this one test covers both
    // points.
    if (!std::isfinite(distance) || distance == 0.0)
        return Status::Failed;

    // East goes first, which makes the angle run clockwise from north: 1 east and 0 north give pi
    // / 2.
    sight.SetHz(level == 0.0 ? 0.0 : WrapAngle(std::atan2(east, north)));
    // V counts from the zenith, so a level sight, with a height of 0, gives pi / 2.
    sight.SetV(std::atan2(level, height));
    sight.SetSlopeDistance(distance);
    return Status::Ok;
}

Status PointFromPolar(SDI::PointC& target, const SDI::PointC& station, double horizontalDistance, double direction,
                      double heightDifference)
{
    const SDI::CoordinateC from = station.GetCoordinate();
    const double east = from.GetEast() + horizontalDistance * std::sin(direction);
    const double north = from.GetNorth() + horizontalDistance * std::cos(direction);
    const double height = from.GetHeight() + heightDifference;
    if (!std::isfinite(east + north + height))
        return Status::Failed;

    target.SetCoordinate({east, north, height});
    return Status::Ok;
}

TPI::MeasDataC OtherFace(const TPI::MeasDataC& sight)
{
    TPI::MeasDataC other = sight;
    // Hz 1.0 and V 1.5 become about 4.1416 and 4.7832.
    other.SetHz(WrapAngle(sight.GetHz() + kHalfCircle));
    other.SetV(WrapAngle(kFullCircle - sight.GetV()));
    return other;
}

TwoFaceStatus MeanOfTwoFaces(const TPI::MeasDataC& one, const TPI::MeasDataC& other, TPI::MeasDataC& mean,
                             const TwoFaceTolerances& tolerances)
{
    if (!one.IsValid(SDI::ValidDistance) || !other.IsValid(SDI::ValidDistance))
        return TwoFaceStatus::NoDistance;
    if (one.GetFace() == other.GetFace())
        return TwoFaceStatus::SameFace;

    const bool inOrder = one.GetFace() == SDI::Face::One;
    const TPI::MeasDataC first = inOrder ? one : other;
    const TPI::MeasDataC second = OtherFace(inOrder ? other : one);
    // The remainder takes the short way round across north. With 6.28 and 0.01 the plain
    // difference is -6.27, but the gap is about 0.0132, and the mean below wraps to about 0.0034
    // instead of landing near pi.
    const double hzGap = std::remainder(second.GetHz() - first.GetHz(), kFullCircle);
    const double vGap = second.GetV() - first.GetV();
    const double distanceGap = second.GetSlopeDistance() - first.GetSlopeDistance();
    const bool agree = std::abs(hzGap) <= tolerances.hz && std::abs(vGap) <= tolerances.v &&
                       std::abs(distanceGap) <= tolerances.slopeDistance;
    if (!agree)
        return TwoFaceStatus::DifferentTargets;

    mean = TPI::MeasDataC(WrapAngle(first.GetHz() + hzGap / 2.0), first.GetV() + vGap / 2.0,
                          first.GetSlopeDistance() + distanceGap / 2.0);
    return TwoFaceStatus::Ok;
}

} // namespace Math
