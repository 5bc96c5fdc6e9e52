#include "applications/profilescan/reevaluation/CTalveroDirevalIntersector.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/geometry/ReferenceLine.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/panel/StringCorrection.h"
#include "applications/profilescan/reevaluation/Aiming.h"

#include <cmath>
#include <optional>

namespace QDXApplications
{

using QDX::Calculations::ENHPoint;

namespace
{

/// From 0 at `from` to 1 at `to`.
double shareOfWayToDesign(const CTunnelPoint& from, const CTunnelPoint& to)
{
    const double rise = std::abs(to.profileDistance() - from.profileDistance());
    const double run = std::abs(to.profileDerolment() - from.profileDerolment());
    return rise >= kNegligibleLength && run >= kNegligibleLength ? std::abs(from.profileDistance()) / rise : 0.0;
}

/// With a radial correction it is the rock, not the reflector, that crosses the design profile. A rock that cannot be
/// placed gives no point: the reflector would put the crossing off by the whole correction.
std::optional<ENHPoint> gridPointOnRock(CMainModel& model, int index)
{
    const CPointCache& cache = model.getTalVeroModel()->getPointCache();
    ENHPoint point = cache.getPoint(index);
    const double correction = cache.getRadialCorrection(index);
    if (correction <= 0.0)
        return point;
    const auto rock = pointOnRock(model, *cache.getTunnelPoint(index), correction);
    if (!rock || !model.getProjectHelper()->talveroCalculatorHelper().tryCalculateToAbsolute(*rock, point))
        return std::nullopt;
    return point;
}

} // namespace

bool CTalveroDirevalIntersector::intersect(CTalveroDirevalResult& result, int index) const
{
    CTalveroDirevalResult found;
    if (!m_model.getTalVeroModel()->getPointCache().contains(index) || !findCrossings(index, found))
        return false;
    result = found;
    return true;
}

bool CTalveroDirevalIntersector::findCrossings(int index, CTalveroDirevalResult& found) const
{
    return interpolate(searchCrossing(index, -1), found.first) && interpolate(searchCrossing(index, +1), found.second);
}

CTalveroDirevalIntersector::Bracket CTalveroDirevalIntersector::searchCrossing(int start, int direction) const
{
    const CPointCache& cache = m_model.getTalVeroModel()->getPointCache();
    const auto side = [&](int index) { return cache.getTunnelPoint(index)->profileDistance() <=> 0.0; };
    if (std::is_eq(side(start)))
        return {start, start};

    const auto isInner = [&](int index) { return index > 0 && index < cache.count() - 1; };
    int index = cache.contains(start + direction) ? start + direction : start;
    while (isInner(index) && side(index) == side(start))
        index += direction;
    // An end of the profile that lies on the other side of the design brackets the crossing with its neighbour; only
    // where the profile stays on one side does the end stand in for it.
    const bool crosses = side(index) != side(start);
    return {index, crosses ? index - direction : index};
}

bool CTalveroDirevalIntersector::interpolate(Bracket bracket, CTalveroDirevalResult::Crossing& crossing) const
{
    const CPointCache& cache = m_model.getTalVeroModel()->getPointCache();
    const CTunnelPoint& beyond = *cache.getTunnelPoint(bracket.beyond);
    const CTunnelPoint& before = *cache.getTunnelPoint(bracket.before);
    const double share = shareOfWayToDesign(beyond, before);
    crossing.derolment = std::lerp(beyond.profileDerolment(), before.profileDerolment(), share);
    crossing.profileDistance = bracket.beyond == bracket.before ? beyond.profileDistance() : 0.0;

    const std::optional<ENHPoint> from = gridPointOnRock(m_model, bracket.beyond);
    const std::optional<ENHPoint> to = gridPointOnRock(m_model, bracket.before);
    if (!from || !to)
        return false;
    ENHPoint point;
    pointAtDistanceTowards(*from, *to, share * (*to - *from).length(), point);

    // In the stage's own plane, with its cross slope and tilt, as the measured points are.
    if (!m_model.getProjectHelper()->talveroCalculatorHelper().tryCalculateToAxis(point, crossing.axisPoint))
        return false;
    anglesToAimAt(m_model, point, crossing.hz, crossing.v);
    return true;
}

} // namespace QDXApplications
