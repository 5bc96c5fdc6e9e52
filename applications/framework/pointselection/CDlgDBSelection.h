#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "platform/database/DatabaseDynList.h"

namespace QDXApplications
{

/// The list of the instrument's jobs.
class CDlgDBSelection : public CDialogBaseTable
{
public:
    explicit CDlgDBSelection(CMainModel* model);

    /// The job that was confirmed last. Null before that, and when no job can be opened.
    ODM::DbDatabaseC* selectedDatabase() const { return m_database; }

    void Refresh() override;

private:
    void OnF1() override;

    ABL::DatabaseDynListC& m_list;
    ODM::DbDatabaseC* m_database = nullptr;
};

} // namespace QDXApplications
