#pragma once

#include "calculations/kernel/CurvePoint.h"
#include "calculations/kernel/Point3.h"
#include "calculations/kernel/SlopeAngle.h"

namespace QDX
{

/// All that an alignment says about one stationing.
struct CAlignmentPoint
{
    CCurvePoint curve;
    CLength height;
    CSlopeAngle longitudinalSlope; ///< Positive rising.
    CSlopeAngle transverseSlope;   ///< Positive falling to the right.
    bool heightFound = false;
    bool planFound = false;

    CPoint3 position() const { return {curve.point, height}; }
};

} // namespace QDX
