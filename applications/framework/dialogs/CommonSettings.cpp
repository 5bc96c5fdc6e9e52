/*
 * Builds two choice fields whose entries carry enumerators as their values, so that a dialog reads
 * the setting back without looking at the text.
 */
#include "applications/framework/dialogs/CommonSettings.h"

#include "data/job/RecordEnums.h"

namespace QDXApplications
{

using QDXApplicationsBusiness::StationingCalculationMode;
using QDXApplicationsData::TPosMethod;

std::shared_ptr<ComboboxControl> createSetupModeControl(GUI::BaseDialogC& dialog, int id)
{
    return createComboboxControl(
        dialog, Text::SetupMode, id,
        {{TPosMethod::InstrumentSetup, Text::InstrumentSetup}, {TPosMethod::OwnSetup, Text::StationSetup}});
}

std::shared_ptr<ComboboxControl> createStationingModeControl(GUI::BaseDialogC& dialog, const CLabelProvider& labels,
                                                             int id)
{
    // Caption and entry texts come from the label provider, so dialogs may word them differently
    // while the stored values stay the same.
    return createComboboxControl(dialog, labels.stationingModeCaption(), id,
                                 {{StationingCalculationMode::HeadingStationing, labels.headingStationingModeText()},
                                  {StationingCalculationMode::Tunnelmeter3d, labels.tunnelmeterModeText()}});
}

} // namespace QDXApplications
