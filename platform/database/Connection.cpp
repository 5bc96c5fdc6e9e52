#include "platform/database/Connection.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace ODM
{

namespace
{

/// For an office program that has the job open at the same time.
constexpr int kBusyMilliseconds = 1000;

/// Runs something that calls SQLite, and gives its failure our type.
template <typename Work>
auto translatingErrors(const Work& work)
{
    try
    {
        return work();
    }
    catch (const SQLite::Exception& error)
    {
        throw DbErrorC(error.what());
    }
}

SQLite::Database openFile(const std::filesystem::path& file)
{
    std::error_code leftToSqlite;
    std::filesystem::create_directories(file.parent_path(), leftToSqlite);

    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, kBusyMilliseconds);
    // With a write-ahead log a commit waits for the disk once, and then survives a flat battery.
    database.exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
    // A record for a point that was abandoned must fail: after a restart another point may get that number.
    database.exec("PRAGMA foreign_keys = ON");
    return database;
}

/// A statement that is left standing on a row would hold its lock.
struct ResetOnExit
{
    SQLite::Statement& statement;

    ~ResetOnExit() { statement.tryReset(); }
};

} // namespace

Connection::Connection(const std::filesystem::path& file)
    : m_database(translatingErrors([&] { return openFile(file); }))
{
}

void Connection::WriteScript(const char* script)
{
    PrepareToWrite();
    translatingErrors([&] { m_database.exec(script); });
}

void Connection::Write(const std::string& sql, Values values)
{
    PrepareToWrite();
    Run(sql, values);
}

DbAddress Connection::Insert(std::string_view table)
{
    // SQLite would give an abandoned row's number to the next row, and a reference to the first would reach that.
    Write(fmt::format("INSERT INTO {0} (id) VALUES (1 + max(?, ifnull((SELECT max(id) FROM {0}), 0)))", table),
          {m_highestRow});
    m_highestRow = m_database.getLastInsertRowid();
    return {this, m_highestRow};
}

void Connection::Update(std::string_view table, std::int64_t row, std::string_view column, const Value& value)
{
    Write(fmt::format("UPDATE {} SET {} = ? WHERE id = ?", table, column), {value, row});
}

void Connection::ForEachRow(const std::string& sql, Values values, const std::function<void(Row&)>& visit)
{
    FailIfAsked(DbFault::Read);
    Run(sql, values, visit);
}

void Connection::ReadRow(const std::string& sql, Values values, const std::function<void(Row&)>& visit)
{
    bool found = false;
    ForEachRow(sql, values,
               [&](Row& row)
               {
                   found = true;
                   visit(row);
               });
    if (!found)
        throw DbErrorC("the job does not hold that object");
}

bool Connection::HasRow(const std::string& sql, Values values)
{
    bool found = false;
    ForEachRow(sql + " LIMIT 1", values, [&](Row&) { found = true; });
    return found;
}

void Connection::OpenLevel()
{
    RequireLevelsIntact();
    Run(m_levels == 0 ? "BEGIN IMMEDIATE" : "SAVEPOINT level");
    ++m_levels;
}

void Connection::CommitLevel()
{
    RequireLevelsIntact();
    if (m_levels == 1)
        FailIfAsked(DbFault::Commit);
    Run(m_levels == 1 ? "COMMIT" : "RELEASE level");
    --m_levels;
}

void Connection::AbandonLevel() noexcept
{
    // Where an inner level cannot be undone alone, all go, and the outer ones learn of it when they go on.
    if (--m_levels == 0 || m_database.tryExec("ROLLBACK TO level; RELEASE level") != SQLITE_OK)
        m_database.tryExec("ROLLBACK");
}

void Connection::RequireLevelsIntact() const
{
    if (m_levels > 0 && sqlite3_get_autocommit(m_database.getHandle()) != 0)
        throw DbErrorC("the transaction was undone by an earlier failure");
}

void Connection::Run(const std::string& sql, Values values, const std::function<void(Row&)>& visit)
{
    translatingErrors(
        [&]
        {
            Row& statement = m_statements.try_emplace(sql, m_database, sql).first->second;
            const ResetOnExit reset{statement};
            int index = 0;
            for (const Value& value : values)
                Bind(statement, ++index, value);
            while (statement.executeStep())
                visit(statement);
        });
}

void Connection::Bind(Row& statement, int index, const Value& value) const
{
    const DbAddress* address = std::get_if<DbAddress>(&value);
    if (address && address->job && address->job != this)
        throw DbErrorC("a reference leads into another job");

    if (address && address->job)
        statement.bind(index, address->row);
    else if (const auto* integer = std::get_if<std::int64_t>(&value))
        statement.bind(index, *integer);
    else if (const auto* real = std::get_if<double>(&value))
        statement.bind(index, *real);
    else if (const auto* text = std::get_if<std::string>(&value))
        statement.bind(index, *text);
    else
        statement.bind(index);
}

void Connection::PrepareToWrite()
{
    DbTransactionC::OpenOn(*this);
    RequireLevelsIntact();
    FailIfAsked(DbFault::Write);
}

void Connection::FailIfAsked(DbFault fault)
{
    const auto asked = m_faults.find(fault);
    if (asked == m_faults.end() || asked->second-- > 0)
        return;
    m_faults.erase(asked);
    throw DbErrorC("simulated disk failure");
}

} // namespace ODM
