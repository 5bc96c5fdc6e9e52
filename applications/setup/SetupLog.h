#pragma once

#include "platform/base/StringC.h"

// The lines of "setup.log". Angles are written in radians. A line that cannot be written does not stop the setup.
namespace QDXApplications
{

class CSetupModel;

void logSetupStarted(const CSetupModel& model);
void writeSetupLogSeparator(const CSetupModel& model);
void logSetupConfiguration(const CSetupModel& model);
void logControlPoints(CSetupModel& model);
void logMeasurements(CSetupModel& model);
void logMatchingResults(CSetupModel& model);
void logResectionResults(const CSetupModel& model);
void logBacksightSet(const CSetupModel& model, const StringC& stationId, double measuredAzimuth, double setAzimuth);

} // namespace QDXApplications
