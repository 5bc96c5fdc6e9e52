/*
 * Carries a value from one axis to another by way of the grid. It becomes a point with no offsets
 * on the source axis, then a grid point, which the target axis locates in its own stationing. The
 * two axes therefore need no common zero, only a shared place.
 */
#include "calculations/axis/AxisMapper.h"

namespace QDX::Calculations
{

std::optional<double> AxisMapper::stationingOnTarget(double value, bool valueIsTunnelmeter) const
{
    double stationing = value;
    if (valueIsTunnelmeter && !m_from.tunnelmeterToStationing(value, stationing))
        return std::nullopt;

    ENHPoint inGrid;
    AxisPoint onTarget;
    // The source is asked first, so the target never has to locate a point that was not computed.
    if (!m_from.axisPointToEnhPointVertical({stationing, 0.0, 0.0}, inGrid) ||
        !m_to.enhPointToAxisPointVertical(inGrid, onTarget))
        return std::nullopt;
    return onTarget.stationing;
}

bool AxisMapper::canMap(double value, bool valueIsTunnelmeter) const
{
    return stationingOnTarget(value, valueIsTunnelmeter).has_value();
}

double AxisMapper::mapStationing(double value, bool valueIsTunnelmeter, bool resultAsTunnelmeter) const
{
    const std::optional<double> stationing = stationingOnTarget(value, valueIsTunnelmeter);
    if (!stationing || !resultAsTunnelmeter)
        return stationing.value_or(0.0);

    double tunnelmeter = 0.0;
    return m_to.stationingToTunnelmeter(*stationing, tunnelmeter) ? tunnelmeter : 0.0;
}

} // namespace QDX::Calculations
