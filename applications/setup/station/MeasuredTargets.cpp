/*
 * Stores sights under ids made from their running number, and tells from those stored whether a
 * new sight hits a known target and whether the search has gone full circle. Nothing else is
 * remembered between calls.
 */
#include "applications/setup/station/MeasuredTargets.h"

#include "applications/setup/CSetupModel.h"
#include "calculations/geometry/Utilities.h"

#include <algorithm>
#include <cmath>

namespace QDXApplications
{

using QDX::Calculations::Utilities;

namespace
{

constexpr double kSameTargetDistance = 0.05;
constexpr double kSameDirectionAngle = 0.01;

StringC targetId(int number)
{
    return StringC::Format("MEAS_%d", number);
}

/// How far a lies clockwise of b, in [-pi, pi).
double angleDifference(double a, double b)
{
    return Utilities::getangleAsMinusPiToPi(a - b);
}

} // namespace

QDX::Calculations::PolarPoint toPolarPoint(const TPI::MeasDataC& sight)
{
    return {sight.GetHz(), sight.GetV(), sight.GetSlopeDistance()};
}

void storeTarget(CSetupModel& model, const TPI::MeasDataC& sight)
{
    // The count before storing is the next number: with MEAS_0 to MEAS_2 stored, this one becomes
    // MEAS_3.
    model.setMeasurement(targetId(model.getNumberOfMeasurements()), sight);
}

bool isTargetAlreadyMeasured(CSetupModel& model, const TPI::MeasDataC& sight)
{
    // Compared as points in space, since the raw angles to one target differ between the two
    // faces.
    const auto target = Utilities::convertToLocalCoordinates(toPolarPoint(sight));
    return std::ranges::any_of(model.getMeasurementIds(),
                               [&](const StringC& id)
                               {
                                   const auto stored =
                                       Utilities::convertToLocalCoordinates(toPolarPoint(model.getMeasurement(id)));
                                   return Utilities::distance3dBetween(target, stored) < kSameTargetDistance;
                               });
}

bool isSearchRoundComplete(CSetupModel& model)
{
    const int count = model.getNumberOfMeasurements();
    // A single target would be compared with itself and end the search at once.
    if (count < 2)
        return false;

    // By number, since the model lists MEAS_10 before MEAS_2.
    const auto direction = [&](int number) { return model.getMeasurement(targetId(number)).GetHz(); };
    // Offsets of 1.0, 2.5, -0.8 and then 0.3 rad end the round at the last, where the sign goes
    // from minus to plus.
    const double last = angleDifference(direction(count - 1), direction(0));
    const double previous = angleDifference(direction(count - 2), direction(0));
    return std::abs(last) < kSameDirectionAngle || (previous < 0.0 && last > 0.0);
}

} // namespace QDXApplications
