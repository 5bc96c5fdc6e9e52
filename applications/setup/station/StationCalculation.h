#pragma once

#include "platform/base/StringC.h"

#include <optional>

namespace QDXApplicationsBusiness
{
class ProjectHelper;
}

// From the measured targets and the control points to the station.
namespace QDXApplications
{

class CSetupModel;

/// Identifies the targets, resects the station and logs each step. True when the station is within the tolerances.
///
/// A station outside them stays in the model's result; where none could be calculated, the result is all zeros.
bool calculateStation(CSetupModel& model);

/// Whether no standard deviation of the model's result exceeds its tolerance.
///
/// That bounds the deviations, not the station's error. The resection's free scale takes up much of a shift in plan:
/// among four targets, a prism that has moved 5 cm can pass a tolerance of 1 cm with the station 2 cm off.
bool checkResectionResult(const CSetupModel& model);

/// The stationing of the model's result as the surveyor reads it. None without a project, or beyond the ends of the
/// axis.
std::optional<double> calculateStationInAxis(const CSetupModel& model,
                                             const QDXApplicationsBusiness::ProjectHelper& project);

/// The target that the surveyor checks, and that the instrument is oriented on. There must be a stored one.
StringC backsightTargetId(const CSetupModel& model);

/// The control point that this target is. "UNDEFINED" while no target is stored.
StringC backsightControlPointId(CSetupModel& model);

} // namespace QDXApplications
