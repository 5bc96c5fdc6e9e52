#include "calculations/kernel/Segment.h"

namespace QDX
{
namespace
{

/// Rounded coordinates make a segment a little longer or shorter than its stationings say. Up to this much is spread
/// along it, so that the stationing has no jump at a joint. More is a break in the stationing, and stays at the end.
constexpr double kLargestMisclosure = 0.01;

constexpr double kWidestTransitionOffset = 2000.0;

} // namespace

CSegment::CSegment(const CCurve& curve, const CCurvePoint& start, const CCurvePoint& end)
    : m_curve(curve),
      m_startStationing(start.stationing),
      m_endStationing(end.stationing),
      m_startRadius(start.radius),
      m_endRadius(end.radius)
{
    const double span = m_endStationing - m_startStationing;
    if (span > 0.0 && curve.length() > 0.0 && std::abs(span - curve.length()) <= kLargestMisclosure)
        m_stationingPerMetre = span / curve.length();
}

double CSegment::stationingAt(double distance) const
{
    const double stationing = m_startStationing + distance * m_stationingPerMetre;
    // Rounding must not carry the end of the last segment off the axis.
    return std::abs(stationing - m_endStationing) < kNegligible ? m_endStationing : stationing;
}

double CSegment::radiusAt(double distance) const
{
    if (m_startRadius == m_endRadius)
        return m_endRadius;
    const double curvature =
        std::lerp(curvatureOf(m_startRadius), curvatureOf(m_endRadius), distance / m_curve.length());
    return radiusOf(curvature);
}

CCurvePoint CSegment::describe(const CCurve::Place& place) const
{
    return {stationingAt(place.distance), place.tangent.azimuth(), radiusAt(place.distance), place.point};
}

CCurvePoint CSegment::pointAt(double stationing) const
{
    CCurvePoint result = describe(m_curve.at(distanceAt(stationing)));
    result.stationing = stationing;
    return result;
}

bool CSegment::takesOffset(double offset) const
{
    return !m_curve.isClothoid() || std::abs(offset) <= kWidestTransitionOffset;
}

Projection CSegment::project(const CPoint2& point, CCurvePoint& foot, double& offset) const
{
    CCurve::Place place;
    const Projection status = m_curve.project(point, place);
    if (status == Projection::Failed || (status == Projection::OnElement && !takesOffset(place.across(point))))
        return Projection::Failed;
    foot = describe(place);
    offset = place.across(point);
    return status;
}

} // namespace QDX
