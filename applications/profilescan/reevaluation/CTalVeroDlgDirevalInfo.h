#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/profilescan/model/CTalveroDirevalResult.h"
#include "applications/profilescan/panel/CTunnelPointRows.h"

namespace QDXApplications
{

/// The values of the selected point of the point cache or, in intersection mode, of the crossing that is aimed at.
/// The setters show with the next Refresh.
class CTalVeroDlgDirevalInfo : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgDirevalInfo(CMainModel* model);

    /// Where the cache has no point, the page is blank.
    void setIndex(int index) { m_index = index; }
    void setIntersectionMode(bool on) { m_intersectionMode = on; }
    void setSide(bool firstCrossing) { m_firstCrossing = firstCrossing; }
    /// The result is not copied.
    void setResult(const CTalveroDirevalResult* result) { m_result = result; }

    void Refresh() override;

private:
    void OnActivate() override;

    void showCrossing(const CTalveroDirevalResult::Crossing& crossing);

    CTunnelPointRows m_point;
    int m_index = 0;
    bool m_intersectionMode = false;
    bool m_firstCrossing = false;
    const CTalveroDirevalResult* m_result = nullptr;
};

} // namespace QDXApplications
