/*
 * Names the job's attachments, finds them by name, and gives access to the records that hang on
 * them. Such a record is a row of results with its attachment column set, which the records view
 * leaves out.
 */
#include "platform/database/DbJobAttachment.h"

#include "platform/database/Connection.h"

namespace ODM
{

void DbJobAttachmentC::SetName(const StringC& name)
{
    Job().Update(kTable, Row(), "name", name.ToStdString());
}

void DbJobAttachmentC::SetType(int type)
{
    Job().Update(kTable, Row(), "type", type);
}

DbGenericResultC DbJobAttachmentC::GetGenericResult(std::string_view name)
{
    const auto held = Job().Select<DbGenericResultC>("SELECT id FROM results WHERE attachment = ? AND name = ?",
                                                     {Row(), std::string(name)});
    if (held.Not_done())
        return DbGenericResultC(held.GetElement().GetAddress());

    // Here the getter writes, so a caller that may ask for a missing record needs an open
    // transaction. A second call with the same name finds the row made by the first.
    const DbAddress created = Job().Insert(DbGenericResultC::kTable);
    Job().Write("UPDATE results SET attachment = ?, name = ? WHERE id = ?", {Row(), std::string(name), created});
    return DbGenericResultC(created);
}

DbJobAttachmentFinderC::DbJobAttachmentFinderC(DbDatabaseC& database) : m_job(database.GetConnection()) {}

DbJobAttachmentRefC DbJobAttachmentFinderC::Find(const StringC& name) const
{
    return m_job.Select<DbJobAttachmentC>("SELECT id FROM attachments WHERE name = ? ORDER BY id", {name.ToStdString()})
        .GetElement();
}

} // namespace ODM
