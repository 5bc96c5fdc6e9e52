/*
 * Fills the columns that tie a result to its application and technical point, and searches an
 * application's results by name. The fields of the result are handled by its base class.
 */
#include "platform/database/DbResult.h"

#include "platform/database/Connection.h"

namespace ODM
{

void DbResultC::SetTechnicalPoint(const DbTechnicalPointRefC& point)
{
    // An empty reference is stored as NULL, which takes the result off its technical point.
    Job().Update(kTable, Row(), "technical_point", point.GetAddress());
}

void DbResultC::SetName(std::string_view name)
{
    Job().Update(kTable, Row(), "name", std::string(name));
}

void DbResultC::SetApplication(const DbApplicationRefC& application)
{
    Job().Update(kTable, Row(), "application", application.GetAddress());
}

void DbResultC::SetTime(GeoMath::DateTime time)
{
    Job().Update(kTable, Row(), "time", time);
}

std::string DbResultC::GetName() const
{
    std::string name;
    Job().ReadRow("SELECT name FROM results WHERE id = ?", {Row()},
                  [&](Connection::Row& row) { name = row.getColumn(0).getString(); });
    return name;
}

DbIteratorC<DbResultC> DbResultFinderC::Search(std::string_view name) const
{
    // The index results_by_application begins with these two columns, so the search need not read
    // the results of other runs.
    return m_application.job->Select<DbResultC>("SELECT id FROM results WHERE application = ? AND name = ? ORDER BY id",
                                                {m_application, std::string(name)});
}

} // namespace ODM
