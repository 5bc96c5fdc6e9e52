/*
 * Stores the stepping of a profile and tells whether it gets anywhere.
 */
#include "applications/profilescan/model/CTalVeroProfileSetupUser.h"

#include "applications/profilescan/model/SmallestStep.h"

#include <cmath>

namespace QDXApplications
{

void CTalVeroProfileSetupUser::fields(CPI::RecordC record)
{
    record.Version(1);
    record.Field(1, angleStep);
    record.Field(1, distanceStep);
    record.Field(1, startAngle);
    record.Field(1, endAngle);
    record.Field(1, tilt);
    record.Field(1, stopAtEnd);
    record.FieldAs<short>(1, stepMode);
    record.FieldAs<short>(1, direction);
}

bool CTalVeroProfileSetupUser::advances() const
{
    // The magnitude counts, so a negative step advances too; one below the smallest for its mode,
    // or not a number, does not.
    return std::abs(step()) >= (stepMode == StepMode::Distance ? SmallestStep::kDistance : SmallestStep::kAngle);
}

} // namespace QDXApplications
