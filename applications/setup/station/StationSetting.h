#pragma once

#include "platform/base/StringC.h"

#include <optional>

namespace QDXApplications
{

class CDbAccess;
class CSetupModel;

/// The present date and time without separators, each number at its full width: "20240305090730" on 5 March 2024 at
/// 9:07:30. Where the job holds that id already, as after a second setup within one second or a clock set back, it is
/// the next second that the job does not hold, so that each id names one station. None when the job cannot be read, or
/// holds every second of the day ahead.
std::optional<StringC> createStationId(CDbAccess& job);

/// Stores the model's accepted station in the job, gives the instrument its position and orientation, and logs that.
/// The telescope may point anywhere.
///
/// False leaves the instrument and the job as they were. When it is the instrument that refuses, the surveyor is told
/// in a message box; if the job then cannot give the station point up again, a second box names the point that it
/// keeps.
bool setStation(CSetupModel& model, CDbAccess& job);

} // namespace QDXApplications
