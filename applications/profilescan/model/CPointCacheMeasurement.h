#pragma once

#include "platform/instrument/MeasData.h"

namespace QDXApplications
{

/// A direction of a profile and how far away the rock was, in radians and metres.
struct CPointCacheMeasurement
{
    static CPointCacheMeasurement of(const SDI::TPSMeasDataC& sight, double stepAngle)
    {
        return {
            .v = sight.GetV(), .hz = sight.GetHz(), .slopeDistance = sight.GetSlopeDistance(), .stepAngle = stepAngle};
    }

    double v = 0.0;
    double hz = 0.0;
    double slopeDistance = 0.0;
    bool usable = true; ///< False once it could not be brought onto a parallel.
    /// The angle by which the scan that measured it stepped there; 0 where no scan did: a single point, a string point,
    /// a direction bridged across the blind zone. Kept in memory only.
    double stepAngle = 0.0;
};

} // namespace QDXApplications
