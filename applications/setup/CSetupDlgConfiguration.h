#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/CReflectorChoice.h"

namespace QDXApplications
{

/// The settings of the station setup. A change of aiming, target or reflector reaches the model and the instrument at
/// once; the rest waits for F1.
class CSetupDlgConfiguration : public CDialogBaseStandard
{
public:
    explicit CSetupDlgConfiguration(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF3() override;

    void createControls();
    void onAutomaticModeChanged();
    void onMeasModeChanged();
    void onReflectorChosen(const std::optional<StringC>& prism);
    void applyMeasConfig();

    std::shared_ptr<BooleanControl> m_automaticMode;
    std::shared_ptr<ComboboxControl> m_measMode;
    std::shared_ptr<TextControl> m_reflector;
    std::shared_ptr<ComboboxControl> m_numberOfPoints;
    std::shared_ptr<BooleanControl> m_twoFaces;
    std::shared_ptr<DistanceControl> m_coordTolerance;
    std::shared_ptr<AngleControl> m_oriTolerance;

    OBS::ObserverC m_automaticModeObserver{[this] { onAutomaticModeChanged(); }};
    OBS::ObserverC m_measModeObserver{[this] { onMeasModeChanged(); }};
    CReflectorChoice m_reflectorChoice{[this](const std::optional<StringC>& prism) { onReflectorChosen(prism); }};
};

} // namespace QDXApplications
