#pragma once

#include "applications/framework/CTunnelPoint.h"

// The lines of "setout.log". A line that cannot be written does not stop the work.
namespace QDXApplications
{

class CMainModel;
class CSetoutModel;

void logSetoutStarted(const CSetoutModel& setout);

/// The job's type, then the configuration.
void logSetoutJobStart(CMainModel& model);

/// Without a project the projection mode is left empty.
void logSetoutConfiguration(CMainModel& model);

/// A measured point in grid terms and in those of the axis or the line. Of a point that is out of tolerance only
/// that is said, unless `force` is set. An `onAxis` that is not valid is left out. False when a line is missing.
bool logSetoutPoint(CMainModel& model, const QDX::Calculations::ENHPoint& measured, const CTunnelPoint& onAxis,
                    bool isInTolerance, bool force);

} // namespace QDXApplications
