#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// The settings of setting-out: how the station is set up, and how stationings are entered and shown.
class CSetoutDlgConfiguration : public CDialogBaseStandard
{
public:
    explicit CSetoutDlgConfiguration(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnInit() override;
    void OnF4() override;

    void showCalculationMode();

    std::shared_ptr<ComboboxControl> m_positioningMode;
    std::shared_ptr<ComboboxControl> m_stationingMode;
    std::shared_ptr<TextControl> m_calculationMode;
};

} // namespace QDXApplications
