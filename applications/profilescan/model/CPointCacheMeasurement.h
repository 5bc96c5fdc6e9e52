#pragma once

#include "platform/base/Angles.h"
#include "platform/instrument/MeasData.h"

#include <algorithm>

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

    /// How near a scan that steps here by this angle must come to the sight to measure its point again, in radians:
    /// nearer than a tenth of the finer of that step and the one the point was measured at, but never nearer than the
    /// telescope can be aimed, and nearer than half the scan's step. A finer scan put points of its own beside those
    /// of a coarser one, and a single point holds only the direction it was aimed at. Never as far as half the step,
    /// or a fine step would take each point just measured for the next.
    double heldWithin(double step) const { return std::min(partOfStep(std::min(step, stepAngle)), step / 2.0); }
    /// The most that heldWithin gives for any step.
    double reach() const { return partOfStep(stepAngle); }

    double v = 0.0;
    double hz = 0.0;
    double slopeDistance = 0.0;
    bool usable = true; ///< False once it could not be brought onto a parallel.
    /// The angle by which the scan that measured it stepped there; 0 where no scan did: a single point, a string point,
    /// a direction bridged across the blind zone. Kept in memory only.
    double stepAngle = 0.0;

private:
    static double partOfStep(double step)
    {
        constexpr double kHeldPartOfStep = 0.1;
        // Closer than the telescope can be aimed: however fine the step, sights this near are one direction.
        constexpr double kAimingAccuracy = GeoMath::ConvertAngleToRadians(0.001);
        return std::max(kHeldPartOfStep * step, kAimingAccuracy);
    }
};

} // namespace QDXApplications
