#pragma once

#include "applications/profilescan/model/CTalveroDirevalResult.h"

namespace QDXApplications
{

class CMainModel;

/// Finds how far an overbreak or a tight spot reaches: where the measured profile in the point cache crosses the
/// design profile on both sides of a point. The cache must be recalculated and sorted.
class CTalveroDirevalIntersector
{
public:
    explicit CTalveroDirevalIntersector(CMainModel* model) : m_model(*model) {}

    /// On a side without a crossing, the end of the measured profile stands for it. False, with the result unchanged,
    /// when the cache has no point at `index` or a crossing lies beyond the axis.
    bool intersect(CTalveroDirevalResult& result, int index) const;

private:
    /// The two points between which the profile crosses. They are one where it crosses in a point, or ends.
    struct Bracket
    {
        int beyond;
        int before;
    };

    bool findCrossings(int index, CTalveroDirevalResult& found) const;
    Bracket searchCrossing(int start, int direction) const;
    bool interpolate(Bracket bracket, CTalveroDirevalResult::Crossing& crossing) const;

    CMainModel& m_model;
};

} // namespace QDXApplications
