#pragma once

#include "applications/profilescan/model/CPointCacheMeasurement.h"
#include "applications/profilescan/model/CPtrArray.h"
#include "calculations/geometry/ENHPoint.h"

namespace QDXApplications
{

struct CMeasCacheElement : CArrayElement
{
    CPointCacheMeasurement measured;
    CPointCacheMeasurement current; ///< What is aimed at; a parallel may correct it.
    bool bridged = false;           ///< Worked out across the blind zone, not measured.
};

/// The directions of the profile through the station, to be measured again on every parallel.
class CMeasCache
{
public:
    void clear() { m_elements.removeAll(); }
    int count() const { return m_elements.size(); }

    /// The current direction, or null.
    CPointCacheMeasurement* getDirection(int index);

    /// A step angle of 0 for a sight that no scan stepped to.
    void addMeasurement(const SDI::TPSMeasDataC& sight, double stepAngle = 0.0)
    {
        addDirection(CPointCacheMeasurement::of(sight, stepAngle));
    }
    void addDirection(const CPointCacheMeasurement& direction);

    /// Takes back every correction.
    void resetDirections();

    /// Appends directions to points on the straight line between the two that border the blind zone, in place of those
    /// of an earlier call. A spacing that is not positive bridges nothing.
    void bridgeGap(double spacing, const QDX::Calculations::ENHPoint& station);

    /// Removes what bridgeGap added.
    void discardBridge();

private:
    void append(const CPointCacheMeasurement& direction, bool bridged);

    CPtrArray<CMeasCacheElement> m_elements;
};

} // namespace QDXApplications
