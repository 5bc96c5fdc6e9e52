/*
 * Holds each direction twice, as measured and as now aimed at, beside a sightline index that
 * mirrors the current ones position by position. Every change to the elements must therefore reach
 * the index: a single correction refiles one entry, while a reset or a removal rebuilds it whole.
 * Bridging turns the two sights that border the blind zone into points, divides the line between
 * them and appends the results as elements marked for later removal.
 */
#include "applications/profilescan/model/CMeasCache.h"

#include "applications/framework/geometry/Polar.h"
#include "applications/framework/geometry/ReferenceLine.h"
#include "applications/profilescan/model/BlindZone.h"
#include "platform/base/Angles.h"
#include "platform/instrument/SurveyMath.h"

#include <cmath>

namespace QDXApplications
{

namespace
{

using QDX::Calculations::ENHPoint;

/// A direction that is turned further than this from the Hz of its profile lies on the far side.
constexpr double kWidestSwing = Math::kQuarterCircle / 2.0;

bool pointAt(const CPointCacheMeasurement& direction, const ENHPoint& station, ENHPoint& point)
{
    return calculatePointFromPolar(point, station, ABL_Tps::ConvertHzBack(direction.hz), direction.v,
                                   direction.slopeDistance);
}

/// A vertical profile keeps its Hz all the way round, and reaches the far side in the other face.
CPointCacheMeasurement directionTo(const ENHPoint& point, const ENHPoint& station, double profileHz)
{
    CPointCacheMeasurement direction;
    calculatePolarFromStation(station, point, direction.hz, direction.v, direction.slopeDistance);
    direction.hz = ABL_Tps::ConvertHz(direction.hz);
    // The remainder takes the shorter way round, so 359 and 1 degrees differ by 2, not 358.
    if (std::abs(std::remainder(direction.hz - profileHz, Math::kFullCircle)) > kWidestSwing)
    {
        // Names the same line of sight in the other face: for a profile at Hz 0, a point at Hz
        // 180, V 100 degrees becomes Hz 0, V 260.
        direction.hz = Math::WrapAngle(direction.hz + Math::kHalfCircle);
        direction.v = Math::WrapAngle(-direction.v);
    }
    return direction;
}

} // namespace

void CMeasCache::clear()
{
    m_elements.removeAll();
    m_sightlines.clear();
}

const CPointCacheMeasurement* CMeasCache::getDirection(int index) const
{
    const CMeasCacheElement* element = m_elements.get(index);
    return element ? &element->current : nullptr;
}

void CMeasCache::setDirection(int index, const CPointCacheMeasurement& direction)
{
    CMeasCacheElement* element = m_elements.get(index);
    if (!element)
        return;
    element->current = direction;
    m_sightlines.refile(index, direction.hz, direction.v, direction.reach());
}

void CMeasCache::fileAllAgain()
{
    m_sightlines.clear();
    for (int index = 0; index < count(); ++index)
    {
        const CPointCacheMeasurement& direction = m_elements.get(index)->current;
        m_sightlines.add(direction.hz, direction.v, direction.reach());
    }
}

void CMeasCache::addDirection(const CPointCacheMeasurement& direction)
{
    append(direction, /*bridged=*/false);
}

void CMeasCache::append(const CPointCacheMeasurement& direction, bool bridged)
{
    CMeasCacheElement element;
    element.measured = direction;
    element.measured.usable = true;
    element.current = element.measured;
    element.bridged = bridged;
    // Both containers grow together, which keeps their indices equal.
    m_sightlines.add(element.current.hz, element.current.v, element.current.reach());
    m_elements.add(element);
}

void CMeasCache::resetDirections()
{
    for (int index = 0; index < count(); ++index)
    {
        CMeasCacheElement& element = *m_elements.get(index);
        element.current = element.measured;
    }
    fileAllAgain();
}

void CMeasCache::discardBridge()
{
    const int before = count();
    // Runs backwards so that a removal shifts only elements already looked at.
    for (int index = count() - 1; index >= 0; --index)
        if (m_elements.get(index)->bridged)
            m_elements.removeAt(index);
    // Those after a bridged one have moved up.
    if (count() != before)
        fileAllAgain();
}

void CMeasCache::bridgeGap(double spacing, const ENHPoint& station)
{
    // Comes before the search because bridged elements fill their measured field too and would be
    // taken for real sights. It also means that an unusable spacing still clears the old bridge.
    discardBridge();
    if (count() == 0 || !(spacing > 0.0))
        return;

    // The measured directions, since the current ones may point to the parallels of an earlier series.
    CPointCacheMeasurement lower = m_elements.get(0)->measured;
    CPointCacheMeasurement upper = lower;
    for (int index = 1; index < count(); ++index)
    {
        // A start value on the wrong side of 180 degrees gives way to whatever comes next. With V
        // at 100, 150, 250 and 300, lower ends at 150 and upper at 250.
        const CPointCacheMeasurement& direction = m_elements.get(index)->measured;
        if (lower.v > Math::kHalfCircle || (lower.v < direction.v && direction.v < BlindZone::kLower))
            lower = direction;
        if (upper.v < Math::kHalfCircle || (BlindZone::kUpper < direction.v && direction.v < upper.v))
            upper = direction;
    }

    ENHPoint from;
    ENHPoint to;
    if (!pointAt(upper, station, from) || !pointAt(lower, station, to))
        return;
    const double gap = (to - from).length();
    // Both ends are measured already, so neither is added: a gap of 1.0 at spacing 0.25 gives
    // points at 0.25, 0.5 and 0.75 from the upper sight.
    for (int steps = 1; steps * spacing < gap; ++steps)
    {
        ENHPoint point;
        pointAtDistanceTowards(from, to, steps * spacing, point);
        append(directionTo(point, station, lower.hz), /*bridged=*/true);
    }
}

} // namespace QDXApplications
