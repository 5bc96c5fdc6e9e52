/*
 * Lists the jobs that can be opened and keeps their databases in a vector beside the rows, so that
 * a chosen row leads back to its job.
 */
#include "platform/database/DatabaseDynList.h"

#include <algorithm>

namespace ABL
{

DatabaseDynListC::DatabaseDynListC(DatabaseManagerC* manager) : m_manager(manager)
{
    SetHeading("Job");
}

void DatabaseDynListC::Update()
{
    const int selected = GetSelectedRow();
    RemoveAllRows();
    m_entries.clear();
    for (const auto& [job, name] : {std::pair(Job::Current, "Current job"), std::pair(Job::Control, "Control job")})
    {
        ODM::DbDatabaseC* database = m_manager ? m_manager->GetDatabase(job) : nullptr;
        if (!database)
            continue;
        m_entries.push_back(database);
        SetCellText(0, AddRow(), name);
    }
    SetSelectedRow(std::max(selected, 0));
}

ODM::DbDatabaseC* DatabaseDynListC::GetEntryDatabase(int row) const
{
    // A negative row turns into a huge unsigned number, so this one comparison refuses -1 as well
    // as a row past the end.
    return static_cast<std::size_t>(row) < m_entries.size() ? m_entries[row] : nullptr;
}

} // namespace ABL
