/*
 * Asks a job whether one run has stored results, and finds the runs of an application by its
 * application_id, in the order of their row numbers.
 */
#include "platform/database/DbApplication.h"

#include "platform/database/Connection.h"

namespace ODM
{

bool DbApplicationC::HasResults() const
{
    return Job().HasRow("SELECT 1 FROM results WHERE application = ?", {Row()});
}

DbApplicationFinderC::DbApplicationFinderC(DbDatabaseC& database) : m_job(database.GetConnection()) {}

DbIteratorC<DbApplicationC> DbApplicationFinderC::Search(int applicationId) const
{
    return m_job.Select<DbApplicationC>("SELECT id FROM applications WHERE application_id = ? ORDER BY id",
                                        {applicationId});
}

} // namespace ODM
