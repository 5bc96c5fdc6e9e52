#pragma once

#include "applications/profilescan/model/CTalVeroConfigurationUser.h"
#include "applications/profilescan/model/CTalVeroParallelSetupUser.h"
#include "applications/profilescan/model/CTalVeroProfileSetupUser.h"
#include "applications/profilescan/model/CTalVeroStringSetupUser.h"
#include "applications/profilescan/model/CTalVeroTabSelection.h"
#include "applications/profilescan/model/CTalVeroVolatileData.h"
#include "applications/profilescan/model/ReservedSetups.h"

#include <array>
#include <cstddef>

namespace QDXApplications
{

/// All that profile scanning remembers.
struct CTalVeroModelData : StoredRecord<CTalVeroModelData>
{
    /// The record has a place for the setups of a string scan too, which needs none.
    static constexpr std::size_t kScanTypes = 3;

    void fields(CPI::RecordC record);

    CTalVeroConfigurationUser configuration;
    std::array<CTalVeroProfileSetupUser, kScanTypes> profileSetups;
    std::array<CTalVeroParallelSetupUser, kScanTypes> parallelSetups;
    std::array<CTalVeroPolarSetupUser, 2> polarSetups;
    CTalVeroStringSetupUser stringSetup;
    CTalVeroSurfaceSetupUser surfaceSetup;
    CTalVeroXYPosData xyPosData;
    CTalVeroTabSelection tabSelection;
    CTalVeroVolatileData volatileData;
};

} // namespace QDXApplications
