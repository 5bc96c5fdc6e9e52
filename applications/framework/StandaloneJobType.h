#pragma once

namespace QDXApplications
{

/// The two design values that a setting-out job holds fast. The third follows the measured point.
enum class StandaloneJobType
{
    StationingAndOffset2 = 0,
    StationingAndHeight = 1,
    StationingAndOffset1 = 2,
    AxisOffsets = 3,
    EastAndNorth = 4,
    LineOffsets = 5 ///< From the straight line through two points
};

/// Whether the design is given in grid coordinates, and so owes nothing to the project's axis.
constexpr bool isWithoutAxis(StandaloneJobType type)
{
    return type == StandaloneJobType::EastAndNorth || type == StandaloneJobType::LineOffsets;
}

} // namespace QDXApplications
