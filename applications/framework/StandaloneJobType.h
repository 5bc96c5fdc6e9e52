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

} // namespace QDXApplications
