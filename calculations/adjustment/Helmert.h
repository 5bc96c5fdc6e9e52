#pragma once

#include "calculations/geometry/ENHPoint.h"

#include <optional>
#include <vector>

/// The similarity transformations from the local system of the instrument into the grid.
namespace QDX::Calculations::Helmert
{

/// Metres. Points closer than this to one place, or to one line, differ from it by rounding alone.
inline constexpr double kNegligibleExtent = 1e-6;

/// The fewest pairs that leave a redundancy, in plan and in space.
inline constexpr std::size_t kFewestPairs = 3;

/// Each target around the instrument and, at the same index, in the grid.
struct Pairs
{
    std::vector<ENHPoint> local;
    std::vector<ENHPoint> grid;

    std::size_t size() const { return local.size(); }
};

/// Metres and radians; every value is finite.
struct Solution
{
    ENHPoint station;
    double orientation = 0.0;
    double scale = 1.0;
    ENHPoint stationDeviation;
    double orientationDeviation = 0.0;
    double scaleDeviation = 0.0;
};

/// Four parameters in plan, in closed form, and a shift in height. Nothing for too few pairs or points that coincide
/// in plan.
std::optional<Solution> solve2d(const Pairs& pairs);

/// Seven parameters, adjusted from the solution in plan. Nothing when that fails, or the adjustment is singular or
/// does not converge.
std::optional<Solution> solve3d(const Pairs& pairs);

} // namespace QDX::Calculations::Helmert
