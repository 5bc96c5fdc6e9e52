#pragma once

#include "applications/profilescan/model/CMeasCache.h"
#include "applications/profilescan/model/CProfileCache.h"

namespace QDXApplications
{

/// Where a scan stands. It is never stored.
///
/// A position is one set-up of the instrument; each of its profiles is a measurement. Both count from 1, as do the
/// points of a measurement, and together they make a point's id.
struct CTalVeroVolatileData
{
    int posNumber = 0;
    int measNumber = 0;
    int measInfoNumber = 0;
    int pointNumber = 0;
    bool measurementStarted = false; ///< Measuring along parallels has begun.
    bool singlePoint = false;        ///< The next stored point is no step of the scan.
    StringC remark;                  ///< For the next stored point.
    CTunnelPoint measuredTunnelPoint;
    CPointCache pointCache;
    CProfileCache profileCache;
    CMeasCache measCache;
};

} // namespace QDXApplications
