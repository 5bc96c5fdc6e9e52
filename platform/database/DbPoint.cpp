/*
 * Writes and reads a point's id as the name in its point_ids row; reading throws when that row no
 * longer exists.
 */
#include "platform/database/DbPoint.h"

#include "platform/database/Connection.h"

namespace ODM
{

void DbPointC::SetId(const StringC& id)
{
    Job().Update(kTable, Row(), "name", id.ToStdString());
}

StringC DbPointC::GetId() const
{
    StringC id;
    Job().ReadRow("SELECT name FROM point_ids WHERE id = ?", {Row()},
                  [&](Connection::Row& row) { id = StringC(row.getColumn(0).getString()); });
    return id;
}

} // namespace ODM
