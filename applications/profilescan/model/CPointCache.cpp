/*
 * Collects the measured points of one profile and puts them in order. A point enters with its
 * radial correction only; a caller fills in its tunnel point through getTunnelPoint, and
 * sortAndTrim then orders by that and drops points still invalid.
 */
#include "applications/profilescan/model/CPointCache.h"

#include "applications/framework/geometry/Polar.h"

namespace QDXApplications
{

CPointCache::ENHPoint CPointCache::getPoint(int index) const
{
    const CPointCacheElement* element = m_elements.get(index);
    return element ? element->point : ENHPoint();
}

CTunnelPoint* CPointCache::getTunnelPoint(int index)
{
    // The pointer outlasts adding and sorting, but not the removal of its element by clear or
    // sortAndTrim.
    CPointCacheElement* element = m_elements.get(index);
    return element ? &element->tunnelPoint : nullptr;
}

const CTunnelPoint* CPointCache::getTunnelPoint(int index) const
{
    const CPointCacheElement* element = m_elements.get(index);
    return element ? &element->tunnelPoint : nullptr;
}

double CPointCache::getRadialCorrection(int index) const
{
    const CPointCacheElement* element = m_elements.get(index);
    return element ? element->radialCorrection : 0.0;
}

void CPointCache::addPoint(const ENHPoint& point, double radialCorrection)
{
    CPointCacheElement element;
    element.point = point;
    element.radialCorrection = radialCorrection;
    m_elements.add(element);
}

void CPointCache::addPlatformPoint(const SDI::PointC& point, double radialCorrection)
{
    addPoint(toEnhPoint(point), radialCorrection);
}

void CPointCache::setPlatformPoint(int index, const SDI::PointC& point, double radialCorrection)
{
    if (CPointCacheElement* element = m_elements.get(index))
    {
        // The tunnel point still belongs to the old position until it is calculated again.
        element->point = toEnhPoint(point);
        element->radialCorrection = radialCorrection;
    }
}

void CPointCache::sortAndTrim()
{
    m_elements.sort(CMP_ARRAY_ELEMENT::SortModeT::DeroleAscInvalidAtEnd);
    // Sorting has gathered the invalid points at the end, so the first valid one from the back
    // ends the loop.
    while (count() > 0 && !m_elements.get(count() - 1)->isValid())
        m_elements.removeAt(count() - 1);
}

} // namespace QDXApplications
