/*
 * Lists the jobs and, on F1, remembers the database behind the selected row.
 */
#include "applications/framework/pointselection/CDlgDBSelection.h"

namespace QDXApplications
{

CDlgDBSelection::CDlgDBSelection(CMainModel* model)
    : CDialogBaseTable(model, Text::JobListTitle),
      m_list(SetListCtrl(std::make_unique<ABL::DatabaseDynListC>(ABL::GetDatabaseManager())))
{
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CDlgDBSelection::Refresh()
{
    m_list.Update();
    CDialogBaseTable::Refresh();
}

void CDlgDBSelection::OnF1()
{
    // Stored before the base handler runs, so the job is in place when the controller asks for it.
    m_database = m_list.GetEntryDatabase(m_list.GetSelection());
    CDialogBaseTable::OnF1();
}

} // namespace QDXApplications
