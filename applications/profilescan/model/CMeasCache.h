#pragma once

#include "applications/profilescan/model/CPointCacheMeasurement.h"
#include "applications/profilescan/model/CPtrArray.h"
#include "applications/profilescan/model/SightlineIndex.h"
#include "calculations/geometry/ENHPoint.h"

#include <optional>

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
    void clear();
    int count() const { return m_elements.size(); }

    /// The current direction, or null.
    const CPointCacheMeasurement* getDirection(int index) const;
    /// Puts a corrected direction in place of the current one at this index, and files it as it points now. An index
    /// outside changes nothing.
    void setDirection(int index, const CPointCacheMeasurement& direction);

    /// The lowest index of a current direction nearer in space to Hz and V than `within(direction)` radians, as a
    /// plain pass over every direction in order would find it, passing over those that lie far. `within` must never
    /// give more than the direction's `reach`; it is asked only of the directions that lie so near.
    template <class Within>
    std::optional<int> firstWithin(double hz, double v, Within within) const
    {
        return m_sightlines.firstWithin(hz, v, [&](int index) { return within(m_elements.get(index)->current); });
    }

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
    void fileAllAgain();

    CPtrArray<CMeasCacheElement> m_elements;
    /// The current directions, with index for index the same elements.
    SightlineIndex m_sightlines;
};

} // namespace QDXApplications
