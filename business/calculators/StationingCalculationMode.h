#pragma once

namespace QDXApplicationsBusiness
{

/// How the surveyor sees and enters stationings. They are always stored as heading stationing.
enum class StationingCalculationMode
{
    HeadingStationing = 0, ///< Along the axis in plan.
    Tunnelmeter3d = 1,     ///< Along the axis in space.
};

} // namespace QDXApplicationsBusiness
