#pragma once

#include "platform/Export.h"

#include <vector>

namespace ODM
{

class Connection;

/// Changes that are stored all together or not at all. Between Begin and Commit it opens on each job that is written.
///
/// Transactions nest. An inner one can be abandoned alone, but is durable only once the outermost is committed. So
/// one transaction round several stores keeps them together through a power cut, and waits for the disk only once.
class QDX_PLATFORM_EXPORT DbTransactionC
{
public:
    DbTransactionC() = default;
    /// Abandons what was not committed.
    ~DbTransactionC();
    DbTransactionC(const DbTransactionC&) = delete;
    DbTransactionC& operator=(const DbTransactionC&) = delete;

    void Begin();
    /// Makes sure that the new records can be referred to: throws DbErrorC if a failure of the disk has undone them.
    void Flush() const;
    /// Throws DbErrorC, and then nothing of the transaction is stored in the job that failed.
    void Commit();

private:
    friend class Connection;

    /// Opens every begun transaction on a job that is about to be written.
    static void OpenOn(Connection& job);
    void End();

    std::vector<Connection*> m_jobs;
};

/// A transaction for reading, which is never committed.
class DbTransactionScopeC : private DbTransactionC
{
public:
    using DbTransactionC::Begin;
};

} // namespace ODM
