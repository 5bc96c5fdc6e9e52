/*
 * Edits the general scan settings through controls that are created once and then kept in step
 * with the model by Refresh and StoreValues.
 */
#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// The settings that hold for every scan type. F4 closes it with kResultInformation and stores nothing.
class CTalVeroDlgConfiguration : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgConfiguration(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnF4() override;

    // Runs once, from the constructor; updateControls relies on the controls it makes.
    void createControls();
    void updateControls();

    std::shared_ptr<ComboboxControl> m_setupMode;
    std::shared_ptr<ComboboxControl> m_scanType;
    std::shared_ptr<TextControl> m_surveyor;
    std::shared_ptr<IntegerControl> m_nextPosNumber;
    std::shared_ptr<ComboboxControl> m_stationingMode;
    // Filled from the project by updateControls, so neither Refresh nor StoreValues touches it.
    std::shared_ptr<TextControl> m_calculationMode;
    std::shared_ptr<ComboboxControl> m_measureMode;
    std::shared_ptr<BooleanControl> m_measOption;
    std::shared_ptr<BooleanControl> m_ignoreDistanceErrors;
};

} // namespace QDXApplications
