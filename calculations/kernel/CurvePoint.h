#pragma once

#include "calculations/kernel/Point2.h"

namespace QDX
{

/// A place on an alignment or a profile.
struct CCurvePoint
{
    CLength stationing; ///< On a profile, the derolment.
    CAngle direction;   ///< Azimuth of the tangent, towards increasing stationing.
    CLength radius;     ///< Positive turns clockwise; 0 on a straight.
    CPoint2 point;
};

/// Where a projected point falls. Before the start and beyond the end, the foot point is that end.
enum class Projection
{
    OnElement = 0,
    BeforeStart = 1,
    BeyondEnd = 2,
    Failed = 3
};

/// A point this far past the end of a curve, or of the whole axis, still belongs to it. Metres.
inline constexpr double kEndTolerance = 0.0005;

/// What rounding alone can put between a point and the vertex it was computed from. Metres.
inline constexpr double kRoundingAllowance = 1e-6;

} // namespace QDX
