/*
 * Maps a scan state to readable text through a table indexed by the enumerator's value.
 */
#include "applications/profilescan/measuring/TMeasState.h"

#include <array>

namespace QDXApplications
{

const char* TMeasState::name(Type state)
{
    // The order must follow the enumerators' values, as the position alone links them:
    // ApplyDirection is 9 and finds the tenth entry.
    static constexpr std::array kNames = {"Init",
                                          "Idle",
                                          "StartMeas",
                                          "ReStartMeas",
                                          "StartParallelMeas",
                                          "ParaFailed",
                                          "ApplyStep",
                                          "NextChild",
                                          "SetupChange",
                                          "ApplyDirection",
                                          "StartDistance",
                                          "DistanceSuccess",
                                          "DistanceFailure",
                                          "Stopped",
                                          "Finished",
                                          "StepsFinished",
                                          "StopAll"};
    // Catches a missing or surplus name, but not two that are swapped.
    static_assert(kNames.size() == StopAll + 1);
    // An int cast to Type may hold a value outside the table, so the range is tested before
    // indexing.
    return state >= Init && state <= StopAll ? kNames[state] : "unknown";
}

} // namespace QDXApplications
