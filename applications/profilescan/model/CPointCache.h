#pragma once

#include "applications/profilescan/model/CPointCacheElement.h"
#include "applications/profilescan/model/CPtrArray.h"
#include "platform/base/StringC.h"
#include "platform/database/Point.h"

namespace QDXApplications
{

/// The measured points of one profile, for the map and for re-evaluation.
///
/// An index outside the cache is reported as an assertion, and gives null, the origin or 0.
class CPointCache : public CArrayElement
{
public:
    using ENHPoint = QDX::Calculations::ENHPoint;

    void assign(const CPointCache& other) { *this = other; }
    /// The name stays.
    void clear() { m_elements.removeAll(); }
    int count() const { return m_elements.size(); }
    bool contains(int index) const { return index >= 0 && index < count(); }

    const StringC& getName() const { return m_name; }
    void setName(const StringC& name) { m_name = name; }

    ENHPoint getPoint(int index) const;
    CTunnelPoint* getTunnelPoint(int index);
    const CTunnelPoint* getTunnelPoint(int index) const;
    double getRadialCorrection(int index) const;

    /// The new point is not valid until its tunnel point is calculated.
    void addPoint(const ENHPoint& point, double radialCorrection);
    void addPlatformPoint(const SDI::PointC& point, double radialCorrection);
    void setPlatformPoint(int index, const SDI::PointC& point, double radialCorrection);

    /// Leaves the valid points, from the left along the profile to the right.
    void sortAndTrim();

private:
    StringC m_name;
    CPtrArray<CPointCacheElement> m_elements;
};

} // namespace QDXApplications
