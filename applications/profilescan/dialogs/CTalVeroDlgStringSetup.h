#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/CReflectorChoice.h"

namespace QDXApplications
{

/// How the points of a string are measured and corrected. A change of the target or of the kind of correction stores
/// all fields at once, and the instrument follows the target.
class CTalVeroDlgStringSetup : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgStringSetup(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF3() override;

    void createControls();
    void onTargetModeChanged();
    void onCorrectionTypeChanged();
    void onReflectorChosen(const std::optional<StringC>& prism);
    void applyTarget();

    std::shared_ptr<ComboboxControl> m_targetMode;
    std::shared_ptr<BooleanControl> m_continuous;
    std::shared_ptr<TextControl> m_reflector;
    std::shared_ptr<ComboboxControl> m_correctionType;
    std::shared_ptr<DistanceControl> m_correctionValue;
    OBS::ObserverC m_targetModeObserver{[this] { onTargetModeChanged(); }};
    OBS::ObserverC m_correctionTypeObserver{[this] { onCorrectionTypeChanged(); }};
    CReflectorChoice m_reflectorChoice{[this](const std::optional<StringC>& prism) { onReflectorChosen(prism); }};
};

} // namespace QDXApplications
