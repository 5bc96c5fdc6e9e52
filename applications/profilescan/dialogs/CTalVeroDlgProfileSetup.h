#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"
#include "applications/profilescan/model/CTalVeroProfileSetupUser.h"
#include "applications/profilescan/model/ScanType.h"

namespace QDXApplications
{

class CMeasControllerBase;

/// How the telescope steps through a vertical or a horizontal profile. F2 takes the start or the end angle from the
/// telescope. That, and a change of the step mode, store all fields at once.
class CTalVeroDlgProfileSetup : public CDialogBaseStandard
{
public:
    CTalVeroDlgProfileSetup(CMainModel* model, ScanType scanType, const CMeasControllerBase& controller);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnFocusCtrl(int ctrlId) override;
    void OnF1() override;
    void OnF2() override;

    void createControls();
    void updateControls();
    void setFunctionKeys();
    void onStepModeChanged(int event);
    CTalVeroProfileSetupUser& setup() const;

    std::shared_ptr<ComboboxControl> m_stepMode;
    std::shared_ptr<AngleControl> m_angleStep;
    std::shared_ptr<DistanceControl> m_distanceStep;
    std::shared_ptr<ComboboxControl> m_direction;
    std::shared_ptr<BooleanControl> m_stopAtEnd;
    std::shared_ptr<AngleControl> m_startAngle;
    std::shared_ptr<AngleControl> m_endAngle;
    OBS::ObserverC m_stepModeObserver{[this](int event, int) { onStepModeChanged(event); }};

    int m_currentField;
    ScanType m_scanType;
    const CMeasControllerBase& m_controller;
};

} // namespace QDXApplications
