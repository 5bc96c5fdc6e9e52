#pragma once

#include "calculations/kernel/AlignmentPoint.h"

namespace QDX
{

/// The outcome of a projection. In the axis conversions `point.curve.point` holds the offsets: x to the right, y up.
struct CProjectionResult
{
    CAlignmentPoint point;
    CLength offset;
    CLength secondDistance;
    bool isSet = false;

    void reset()
    {
        isSet = false;
        point.heightFound = false;
        point.planFound = false;
    }

    double stationing() const { return point.curve.stationing; }
    double x() const { return point.curve.point.x; }
    double y() const { return point.curve.point.y; }
    double direction() const { return point.curve.direction; }
    double radius() const { return point.curve.radius; }
    double longitudinalSlopePercent() const { return point.longitudinalSlope.percent(); }
    double transverseSlopePercent() const { return point.transverseSlope.percent(); }
};

} // namespace QDX
