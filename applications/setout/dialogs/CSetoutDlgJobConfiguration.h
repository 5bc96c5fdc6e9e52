#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/CReflectorChoice.h"
#include "business/util/SetoutJobConfig.h"

namespace QDXApplications
{

/// How a job is measured. It edits a copy, which only F1 gives to the model; but a change of target or reflector
/// reaches the instrument at once.
class CSetoutDlgJobConfiguration : public CDialogBaseStandard
{
public:
    explicit CSetoutDlgJobConfiguration(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF1() override;
    void OnF3() override;

    void createControls();
    void updateTitle();
    void onMeasKindChanged();
    /// The instrument's list of reflectors has closed, on this prism or on none.
    void onConfigApplicationEnded(const std::optional<StringC>& prism);
    void applyMeasConfig();

    QDXApplicationsBusiness::CSetoutJobConfig m_config;
    std::shared_ptr<ComboboxControl> m_measKind;
    std::shared_ptr<TextControl> m_reflector;
    std::shared_ptr<DistanceControl> m_prismHeight;
    std::shared_ptr<DistanceControl> m_tolerance;
    std::shared_ptr<IntegerControl> m_iterations;
    std::shared_ptr<ComboboxControl> m_operationMode;
    std::shared_ptr<IntegerControl> m_waitTime;

    OBS::ObserverC m_measKindObserver{[this] { onMeasKindChanged(); }};
    CReflectorChoice m_reflectorChoice{[this](const std::optional<StringC>& prism)
                                       { onConfigApplicationEnded(prism); }};
};

} // namespace QDXApplications
