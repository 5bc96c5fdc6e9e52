/*
 * Looks up by row number whether an object is in the given table.
 */
#include "platform/database/DbRef.h"

#include "platform/database/Connection.h"

namespace ODM
{

bool DbObjectC::ExistsIn(std::string_view table) const
{
    return Job().HasRow("SELECT 1 FROM " + std::string(table) + " WHERE id = ?", {Row()});
}

} // namespace ODM
