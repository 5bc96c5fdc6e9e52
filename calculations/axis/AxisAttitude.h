#pragma once

#include "calculations/axis/AxisCalculator.h"

#include <optional>

namespace QDX::Calculations
{

/// How the axis lies in space at one stationing: what turns a direction between axis terms and the grid.
struct AxisAttitude
{
    static std::optional<AxisAttitude> at(const AxisCalculator& axis, double stationing)
    {
        AxisAttitude attitude;
        double radius = 0.0;
        double longSlopePercent = 0.0;
        double transSlopeRad = 0.0;
        if (!axis.axisPropertiesAtStationing(stationing, attitude.azimuth, radius, attitude.longSlope, longSlopePercent,
                                             transSlopeRad, attitude.transSlopePercent))
            return std::nullopt;
        return attitude;
    }

    double azimuth = 0.0;
    double longSlope = 0.0; ///< In radians.
    double transSlopePercent = 0.0;
};

} // namespace QDX::Calculations
