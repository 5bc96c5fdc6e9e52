#pragma once

#include "platform/base/Angles.h"
#include "platform/database/Point.h"
#include "platform/instrument/MeasData.h"

/// Angles are in radians, directions clockwise from north, lengths in metres.
namespace Math
{

enum class Status
{
    Failed = 0,
    Ok = 11
};

/// The sight from station to target in face I; straight up or down its Hz is 0. It fails, and leaves `sight` alone,
/// when the points coincide or are not finite.
QDX_PLATFORM_EXPORT Status PolarFromPoints(SDI::TPSMeasDataC& sight, const SDI::PointC& station,
                                           const SDI::PointC& target);

/// Sets the target's coordinate. It fails, and leaves `target` alone, when that would not be finite.
QDX_PLATFORM_EXPORT Status PointFromPolar(SDI::PointC& target, const SDI::PointC& station, double horizontalDistance,
                                          double direction, double heightDifference);

/// The same line of sight in the other face.
[[nodiscard]] QDX_PLATFORM_EXPORT TPI::MeasDataC OtherFace(const TPI::MeasDataC& sight);

/// How far two faces may differ and still be taken for one target.
struct TwoFaceTolerances
{
    double hz = 0.0;
    double v = 0.0;
    double slopeDistance = 0.0;
};

enum class TwoFaceStatus
{
    Ok,
    NoDistance,
    SameFace,
    DifferentTargets
};

/// The mean of a sight in each face, given in either order, as a sight in face I. `mean` is set only with Ok.
[[nodiscard]] QDX_PLATFORM_EXPORT TwoFaceStatus MeanOfTwoFaces(const TPI::MeasDataC& one, const TPI::MeasDataC& other,
                                                               TPI::MeasDataC& mean,
                                                               const TwoFaceTolerances& tolerances);

} // namespace Math

/// The circle is oriented and runs clockwise like an azimuth, so these only wrap into [0, 2 pi).
namespace ABL_Tps
{

/// The Hz to aim at for a computed direction.
[[nodiscard]] inline double ConvertHz(double direction)
{
    return Math::WrapAngle(direction);
}

/// The direction to compute with for an Hz.
[[nodiscard]] inline double ConvertHzBack(double hz)
{
    return Math::WrapAngle(hz);
}

} // namespace ABL_Tps
