#pragma once

#include "applications/framework/dialogs/CDialogBase.h"

namespace QDXApplications
{

class CSOMeasJob;

/// The three pages on which the surveyor follows a setting-out job.
class CSetoutDlgJobMeasPanel : public CDialogBaseTabbed
{
public:
    /// It has no pages before rebuildPages.
    CSetoutDlgJobMeasPanel(CMainModel* model, const CSOMeasJob& job);

    void rebuildPages();

private:
    void OnInit() override;

    void createPages();
    void removePages();

    const CSOMeasJob& m_job;
};

} // namespace QDXApplications
