#pragma once

#include "calculations/geometry/AxisPoint.h"

namespace QDXApplications
{

/// Where a measured profile crosses the design profile, on both sides of a chosen point.
struct CTalveroDirevalResult
{
    struct Crossing
    {
        double derolment = 0.0;
        double hz = 0.0; ///< The direction to aim at, in radians and face I.
        double v = 0.0;
        QDX::Calculations::AxisPoint axisPoint;
        double profileDistance = 0.0; ///< Zero, unless the measured profile ends before it crosses.
    };

    const Crossing& crossing(bool isFirst) const { return isFirst ? first : second; }

    Crossing first; ///< Towards lower derolment.
    Crossing second;
};

} // namespace QDXApplications
