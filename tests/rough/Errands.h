#pragma once

#include <string>
#include <vector>

namespace QDX::Testing
{

/// Lines of a script that lead from the main menu to where chance alone would seldom get. A bare "wait" may never
/// end, since the settings are whatever was left in them.
using Errand = std::vector<std::string>;

Errand stationErrand();
Errand projectErrand();
/// Most of them get far only with a station and a project.
const std::vector<Errand>& measuringErrands();

} // namespace QDX::Testing
