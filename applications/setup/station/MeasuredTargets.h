#pragma once

#include "calculations/geometry/PolarPoint.h"
#include "platform/instrument/MeasData.h"

// The targets of a station setup. Nobody names them: each is known only by the order in which it was measured.
namespace QDXApplications
{

class CSetupModel;

QDX::Calculations::PolarPoint toPolarPoint(const TPI::MeasDataC& sight);

/// Keeps the sight as the next target: MEAS_0, MEAS_1 and so on.
void storeTarget(CSetupModel& model, const TPI::MeasDataC& sight);

/// Whether the sight, in whichever face, ends within 5 cm of a stored target.
bool isTargetAlreadyMeasured(CSetupModel& model, const TPI::MeasDataC& sight);

/// Whether the clockwise search has come back to the direction of its first target, or has passed it.
bool isSearchRoundComplete(CSetupModel& model);

} // namespace QDXApplications
