/*
 * Puts three pages over one job into a tabbed panel and titles it by the job type. The pages are
 * made in rebuildPages and not in OnInit, so the owner of the panel must call it.
 */
#include "applications/setout/panel/CSetoutDlgJobMeasPanel.h"

#include "applications/setout/measuring/CSOMeasJob.h"
#include "applications/setout/panel/JobPages.h"

namespace QDXApplications
{

CSetoutDlgJobMeasPanel::CSetoutDlgJobMeasPanel(CMainModel* model, const CSOMeasJob& job)
    : CDialogBaseTabbed(model), m_job(job)
{
    HALTools::Verify(job.isInitialized(), "pMJ->isInitialized()");
}

void CSetoutDlgJobMeasPanel::OnInit()
{
    CDialogBaseTabbed::OnInit();
    SetTitle(getLabelProvider()->standaloneJobTypeName(m_job.getStandaloneJobType()));
}

void CSetoutDlgJobMeasPanel::rebuildPages()
{
    // The old pages go first, otherwise the new ones would be added behind them; the refresh comes
    // last so that it reaches the new pages.
    removePages();
    createPages();
    Refresh();
}

void CSetoutDlgJobMeasPanel::createPages()
{
    AddPage(std::make_unique<CSetoutDlgJob1>(getMainModel(), m_job), tokenText(Text::JobDeviationsTab));
    AddPage(std::make_unique<CSetoutDlgJob2>(getMainModel(), m_job), tokenText(Text::JobMeasuredTab));
    AddPage(std::make_unique<CSetoutDlgJob3>(getMainModel(), m_job), tokenText(Text::Absolute));
}

void CSetoutDlgJobMeasPanel::removePages()
{
    // Removing page 0 moves the rest up, so three pages take three removals at index 0. The count
    // is read once, which ends the loop even if a removal fails.
    for (int count = GetPageCount(); count > 0; --count)
        HALTools::Verify(RemovePage(0), "RemovePage(0)");
}

} // namespace QDXApplications
