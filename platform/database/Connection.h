#pragma once

#include "platform/database/DbDatabase.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

#include <functional>
#include <map>

namespace ODM
{

/// The way to one job's SQLite file. Values always travel as bound parameters; the statements, tables and columns
/// that are named to it are literals of this folder. Every failure is a DbErrorC.
class Connection
{
public:
    using Row = SQLite::Statement;
    /// An address must lie in this job; an empty one is NULL.
    using Value = std::variant<std::monostate, std::int64_t, double, std::string, DbAddress>;
    using Values = std::initializer_list<Value>;

    explicit Connection(const std::filesystem::path& file);

    /// Statements without values, as part of the open transaction.
    void WriteScript(const char* script);
    void Write(const std::string& sql, Values values);
    /// Adds a row of default values.
    DbAddress Insert(std::string_view table);
    void Update(std::string_view table, std::int64_t row, std::string_view column, const Value& value);

    void ForEachRow(const std::string& sql, Values values, const std::function<void(Row&)>& visit);
    /// For a query that must give one row.
    void ReadRow(const std::string& sql, Values values, const std::function<void(Row&)>& visit);
    bool HasRow(const std::string& sql, Values values);

    /// The objects whose numbers a query gives.
    template <typename Object>
    DbIteratorC<Object> Select(const std::string& sql, Values values)
    {
        std::vector<DbRefC<Object>> hits;
        ForEachRow(sql, values, [&](Row& row) { hits.push_back(Object({this, row.getColumn(0).getInt64()})); });
        return DbIteratorC<Object>(std::move(hits));
    }

    // Each DbTransactionC that is open on the job is one level.
    void OpenLevel();
    void CommitLevel();
    void AbandonLevel() noexcept;
    /// Throws when SQLite has rolled all levels back on its own, as it may on a full disk.
    void RequireLevelsIntact() const;

    void FailNext(DbFault fault, int passing) { m_faults[fault] = passing; }

private:
    void Run(const std::string& sql, Values values = {}, const std::function<void(Row&)>& visit = {});
    void Bind(Row& statement, int index, const Value& value) const;
    void PrepareToWrite();
    void FailIfAsked(DbFault fault);

    SQLite::Database m_database;
    std::map<std::string, SQLite::Statement> m_statements;
    std::map<DbFault, int> m_faults;
    std::int64_t m_highestRow = 0;
    int m_levels = 0;
};

} // namespace ODM
