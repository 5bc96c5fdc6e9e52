#pragma once

#include "applications/framework/storage/StoredRecord.h"

namespace QDXApplications
{

enum class ParallelMode
{
    Relative = 0,       ///< Planes parallel to the profile through the station.
    Absolute = 1,       ///< Cross-sections of the axis.
    StationingList = 2, ///< Cross-sections at the stationings of the list file.
};

/// The further profiles that are measured from one station, in metres.
///
/// A parallel lies at the station's stationing less its offset: positive offsets are behind the instrument.
struct CTalVeroParallelSetupUser : StoredRecord<CTalVeroParallelSetupUser>
{
    void fields(CPI::RecordC record);

    bool isAbsoluteMode() const { return mode == ParallelMode::Absolute || mode == ParallelMode::StationingList; }

    ParallelMode mode = ParallelMode::Relative;
    double begin = 1.0;
    double end = 5.0;
    double interval = 1.0;
    double tolerance = 0.4;    ///< How far from its parallel a point may lie.
    bool useMeasCache = false; ///< Each parallel starts from the directions found on the one before.
    bool bridgeGap = false;    ///< Measure the floor too, which is hidden in the station's own profile.
    double gapSpacing = 0.5;
};

} // namespace QDXApplications
