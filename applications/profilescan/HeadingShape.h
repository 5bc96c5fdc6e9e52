#pragma once

#include "business/project/ProjectHelper.h"

namespace QDXApplications
{

/// False without a project.
inline bool isShaftHeading(const QDXApplicationsBusiness::ProjectHelper& project)
{
    return project.projectIsSet() && project.currentHeadingType() == QDXApplicationsBusiness::HeadingType::Shaft;
}

/// A tube whose profiles, in the current stage, stand at right angles to the gradient. Throws without a project.
inline bool isTiltedTube(const QDXApplicationsBusiness::ProjectHelper& project)
{
    return !isShaftHeading(project) && project.talveroCalculatorHelper().calcuationMode() ==
                                           QDXApplicationsBusiness::AxisCalculationMode::TiltingWithLongitudinalSlope;
}

} // namespace QDXApplications
