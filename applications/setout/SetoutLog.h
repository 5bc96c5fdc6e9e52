#pragma once

// The lines of "setout.log". A line that cannot be written does not stop the work.
namespace QDXApplications
{

class CMainModel;
class CSetoutModel;
class CSOMeasJob;

void logSetoutStarted(const CSetoutModel& setout);

/// The job's type, then the configuration.
void logSetoutJobStart(CMainModel& model);

/// Without a project the projection mode is left empty.
void logSetoutConfiguration(CMainModel& model);

/// The job's last measured point: in terms of the axis or the line, if it has them, and in the grid. Of a point that
/// is out of tolerance only that is said, unless `force` is set. False when a line is missing. Once the point is in the
/// log, the job knows it.
bool logSetoutPoint(CMainModel& model, CSOMeasJob& job, bool force);

} // namespace QDXApplications
