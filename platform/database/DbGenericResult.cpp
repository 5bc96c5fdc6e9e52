/*
 * Stores each field of a record as one row that holds its key, its value and the number of its
 * DbType. The stored type, not the column's own, decides how a value is read back, so the numbers
 * of DbType must not change while files with them are in use.
 */
#include "platform/database/DbGenericResult.h"

#include "platform/database/Connection.h"

namespace ODM
{

namespace
{

Connection::Value toColumn(const DbVariantC& value)
{
    switch (value.GetType())
    {
    case DbType::Short:
        return value.GetShort();
    case DbType::Int:
        return value.GetInt();
    case DbType::Double:
        return value.GetDouble();
    case DbType::Text:
        return value.GetString().ToStdString();
    case DbType::Bool:
        // SQLite has no Boolean storage class: true is kept as 1, and fromColumn reads a number
        // other than 0 as true.
        return std::int64_t{value.GetBool()};
    case DbType::Empty:
        break;
    }
    // An empty variant becomes NULL. Its field still exists, so GetValue returns true and gives an
    // empty variant.
    return {};
}

DbVariantC fromColumn(DbType type, const SQLite::Column& value)
{
    switch (type)
    {
    case DbType::Short:
        return DbVariantC(static_cast<short>(value.getInt()));
    case DbType::Int:
        return DbVariantC(value.getInt());
    case DbType::Double:
        return DbVariantC(value.getDouble());
    case DbType::Text:
        return DbVariantC(StringC(value.getString()));
    case DbType::Bool:
        return DbVariantC(value.getInt() != 0);
    case DbType::Empty:
        break;
    }
    return {};
}

} // namespace

void DbGenericResultC::SetValue(std::string_view key, const DbVariantC& value)
{
    // The unique pair of result and key makes this an insert or an overwrite. An overwrite keeps
    // the row's id and so its place in the records view: after writing a, b and a again, a still
    // comes first.
    Job().Write("INSERT INTO fields (result, key, type, value) VALUES (?, ?, ?, ?) "
                "ON CONFLICT (result, key) DO UPDATE SET type = excluded.type, value = excluded.value",
                {Row(), std::string(key), static_cast<int>(value.GetType()), toColumn(value)});
}

bool DbGenericResultC::GetValue(std::string_view key, DbVariantC& value) const
{
    bool found = false;
    Job().ForEachRow("SELECT type, value FROM fields WHERE result = ? AND key = ?", {Row(), std::string(key)},
                     [&](Connection::Row& row)
                     {
                         value = fromColumn(DbType{row.getColumn(0).getInt()}, row.getColumn(1));
                         found = true;
                     });
    return found;
}

} // namespace ODM
