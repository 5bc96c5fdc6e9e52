#pragma once

#include "applications/framework/dialogs/CLabelProvider.h"
#include "applications/framework/dialogs/Controls.h"

// The fields that the settings of profile scanning and of setting-out have in common.
namespace QDXApplications
{

/// Its values are those of QDXApplicationsData::TPosMethod.
std::shared_ptr<ComboboxControl> createSetupModeControl(GUI::BaseDialogC& dialog, int id);

/// Its values are those of QDXApplicationsBusiness::StationingCalculationMode.
std::shared_ptr<ComboboxControl> createStationingModeControl(GUI::BaseDialogC& dialog, const CLabelProvider& labels,
                                                             int id);

} // namespace QDXApplications
