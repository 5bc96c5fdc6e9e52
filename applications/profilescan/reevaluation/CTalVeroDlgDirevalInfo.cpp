/*
 * Shows one tunnel point in a fixed set of rows, taken at each Refresh from the point cache or
 * from the crossing result. The setters only store what to show, so the cache is read afresh each
 * time.
 */
#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalInfo.h"

#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

namespace
{

constexpr CTunnelPointRows::FieldIds kFields{.profileDistance = 2, .stationing = 1, .offset1 = 3, .offset2 = 4};

} // namespace

CTalVeroDlgDirevalInfo::CTalVeroDlgDirevalInfo(CMainModel* model)
    : CDialogBaseStandard(model, Text::CalculatedTab), m_point(*this, *model, kFields)
{
}

void CTalVeroDlgDirevalInfo::OnActivate()
{
    // The stage that has been chosen meanwhile may project otherwise.
    m_point.updateCaptions();
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgDirevalInfo::Refresh()
{
    const CPointCache& cache = getTalVeroModel()->getPointCache();
    if (m_intersectionMode && m_result)
        showCrossing(m_result->crossing(m_firstCrossing));
    else if (cache.contains(m_index))
        m_point.show(*cache.getTunnelPoint(m_index), cache.getRadialCorrection(m_index));
    else
        m_point.show({});
    CDialogBaseStandard::Refresh();
}

// Packs the crossing into a temporary tunnel point so that the same rows can show it. No radial
// correction is passed along, as the intersector already places the crossing on the rock.
void CTalVeroDlgDirevalInfo::showCrossing(const CTalveroDirevalResult::Crossing& crossing)
{
    CTunnelPoint point;
    point.setAxisPoint(crossing.axisPoint);
    point.setProfile(crossing.profileDistance, crossing.derolment);
    m_point.show(point);
}

} // namespace QDXApplications
