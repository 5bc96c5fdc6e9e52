#pragma once

namespace QDXApplications
{

/// The states of a profile scan, each of which is also the request to enter it.
struct TMeasState
{
    enum Type : int
    {
        Init = 0, ///< Turns the telescope to the start of the profile.
        Idle = 1,
        StartMeas = 2, ///< From where the telescope points.
        ReStartMeas = 3,
        StartParallelMeas = 4,
        ParaFailed = 5, ///< A direction could not be brought onto the parallel.
        ApplyStep = 6,
        NextChild = 7, ///< On to the next parallel.
        SetupChange = 8,
        ApplyDirection = 9, ///< Waits for the instrument.
        StartDistance = 10, ///< Waits for the instrument.
        DistanceSuccess = 11,
        DistanceFailure = 12,
        Stopped = 13,
        Finished = 14,
        StepsFinished = 15,
        StopAll = 16
    };

    /// "unknown" outside the enumeration.
    static const char* name(Type state);
};

} // namespace QDXApplications
