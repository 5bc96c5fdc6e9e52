#pragma once

#include "applications/framework/storage/StoredRecord.h"
#include "platform/base/Angles.h"

namespace QDXApplications
{

enum class StepMode
{
    Angle = 0,
    Distance = 1, ///< Along the rock.
};

enum class StepDirection
{
    Increasing = 0,
    Decreasing = 1,
};

/// How the telescope steps through one profile. Radians and metres.
///
/// By default a vertical profile runs from the foot of the right wall over the crown to the foot of the left.
struct CTalVeroProfileSetupUser : StoredRecord<CTalVeroProfileSetupUser>
{
    void fields(CPI::RecordC record);

    /// The step of the step mode.
    double step() const { return stepMode == StepMode::Distance ? distanceStep : angleStep; }
    /// False when that step is zero. It may be negative.
    bool advances() const;

    StepMode stepMode = StepMode::Angle;
    StepDirection direction = StepDirection::Decreasing;
    double angleStep = GeoMath::ConvertAngleToRadians(5);
    double distanceStep = 0.5;
    bool stopAtEnd = true;
    double startAngle = GeoMath::ConvertAngleToRadians(150);
    double endAngle = GeoMath::ConvertAngleToRadians(250);
    double tilt = 0.0; ///< Of the profile plane: the gradient at the station when the stage tilts with it.
};

} // namespace QDXApplications
