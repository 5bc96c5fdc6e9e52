#pragma once

#include "platform/instrument/MeasData.h"

namespace QDXApplications
{

/// A direction of a profile and how far away the rock was, in radians and metres.
struct CPointCacheMeasurement
{
    static CPointCacheMeasurement of(const SDI::TPSMeasDataC& sight)
    {
        return {.v = sight.GetV(), .hz = sight.GetHz(), .slopeDistance = sight.GetSlopeDistance()};
    }

    double v = 0.0;
    double hz = 0.0;
    double slopeDistance = 0.0;
    bool usable = true; ///< False once it could not be brought onto a parallel.
};

} // namespace QDXApplications
