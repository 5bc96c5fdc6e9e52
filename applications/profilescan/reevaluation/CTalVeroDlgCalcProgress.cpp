/*
 * Recalculates the cached points in place, one after another, from a timer tick that OnActivate
 * sets off once. Each step refreshes the progress line, and closing with Confirm hands control
 * back to the owner of the dialog.
 */
#include "applications/profilescan/reevaluation/CTalVeroDlgCalcProgress.h"

#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

namespace
{

/// Lets the dialog appear before the work begins.
constexpr std::chrono::milliseconds kStartDelay{10};

} // namespace

CTalVeroDlgCalcProgress::CTalVeroDlgCalcProgress(CMainModel* model)
    : CDialogBaseStandard(model, Text::RecalculatingTitle), m_progress(createTextLine(*this, " "))
{
    offerFunctionKeys({});
}

void CTalVeroDlgCalcProgress::OnActivate()
{
    m_count = getTalVeroModel()->getPointCache().count();
    m_index = 0;
    m_timerObserver.Attach(m_timer.GetSubject());
    m_timer.StartOnce(kStartDelay);
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgCalcProgress::OnDeactivate()
{
    m_timerObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CTalVeroDlgCalcProgress::Refresh()
{
    m_progress->setText(StringC::Format("%s %d %s %d", m_pointText, m_index + 1, m_ofText, m_count));
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgCalcProgress::onTimer()
{
    recalculate();
    Close(GUI::Result::Confirm);
}

void CTalVeroDlgCalcProgress::recalculate()
{
    CPointCache& cache = getTalVeroModel()->getPointCache();
    const auto& calculator = getProjectHelper()->talveroCalculatorHelper();
    m_count = cache.count();
    for (m_index = 0; m_index < m_count; ++m_index)
    {
        // The origin stands for a point that was never measured.
        if (const CPointCache::ENHPoint point = cache.getPoint(m_index); point != CPointCache::ENHPoint())
        {
            CTunnelPoint& located = *cache.getTunnelPoint(m_index);
            CTalVeroModel::calculateTunnelPoint(calculator, point, located);
            // Shifts the distance from the reflector to the rock: -0.05 with a correction of 0.08
            // becomes 0.03. The search for crossings goes by the sign of this value.
            located.addToProfileDistance(cache.getRadialCorrection(m_index));
        }
        Refresh();
    }
    // Only after the loop, because sorting or dropping points earlier would shift the indices that
    // the loop and m_count rely on.
    cache.sortAndTrim();
}

} // namespace QDXApplications
