#pragma once

#include "applications/profilescan/panel/CScanValuesPage.h"
#include "applications/profilescan/panel/CTunnelPointRows.h"

namespace QDXApplications
{

/// The last measured point against axis and design profile, the remark for the next stored point, and the correction
/// of a string.
class CTalVeroDlgMeasCalculatedValues : public CScanValuesPage
{
public:
    explicit CTalVeroDlgMeasCalculatedValues(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void updateCorrectionRow();
    void onRemarkEvent(int event);

    CTunnelPointRows m_point;
    std::shared_ptr<TextControl> m_remark;
    std::shared_ptr<DistanceControl> m_correction;
    OBS::ObserverC m_remarkObserver{[this](int event, int /*value*/) { onRemarkEvent(event); }};
    bool m_editing = false;
};

} // namespace QDXApplications
