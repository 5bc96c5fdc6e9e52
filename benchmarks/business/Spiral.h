#pragma once

#include "business/project/ProjectHelper.h"

#include <cmath>
#include <vector>

namespace QDX::Testing
{

/// Stationings of the sample tunnel.
struct Stretch
{
    double start;
    double end;
};

constexpr Stretch kConstantSection{1000.5, 1329.5};
constexpr Stretch kWidening{1330.5, 1349.5};

constexpr int kPointCount = 10'000;

/// Points near the wall. No two share a stationing, so in the widening each needs a design profile of its own.
inline std::vector<Calculations::ENHPoint> spiral(const QDXApplicationsBusiness::ProjectHelper& project,
                                                  Stretch stretch)
{
    std::vector<Calculations::ENHPoint> points;
    for (int i = 0; i < kPointCount; ++i)
    {
        const double stationing = std::lerp(stretch.start, stretch.end, double(i) / kPointCount);
        const Calculations::AxisPoint point(stationing, 5.0 * std::sin(i), 2.0 + 4.0 * std::cos(i));
        points.push_back(project.talveroCalculatorHelper().calculateToAbsolute(point));
    }
    return points;
}

} // namespace QDX::Testing
