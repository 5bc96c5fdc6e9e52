#pragma once

#include "platform/database/DatabaseManager.h"
#include "platform/gui/ListMultiColCtrl.h"

namespace ABL
{

/// The instrument's jobs as a list to choose from, for GUI::TableDialogC::SetListCtrl.
class QDX_PLATFORM_EXPORT DatabaseDynListC : public GUI::ListMultiColCtrlC
{
public:
    /// Without a manager the list stays empty.
    explicit DatabaseDynListC(DatabaseManagerC* manager);

    /// Lists the jobs that can be opened. The selection stays, and is the first job at first.
    void Update();
    int GetSelection() const { return GetSelectedRow(); }
    /// Null for a row that does not exist.
    ODM::DbDatabaseC* GetEntryDatabase(int row) const;

private:
    DatabaseManagerC* m_manager;
    std::vector<ODM::DbDatabaseC*> m_entries;
};

} // namespace ABL
