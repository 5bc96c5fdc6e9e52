/*
 * Keeps one process-wide list of begun transactions and pairs each with the jobs it has opened a
 * level on. OpenOn adds a job to every begun transaction; Commit and End take the levels off
 * again.
 */
#include "platform/database/DbTransaction.h"

#include "platform/database/Connection.h"

#include <algorithm>

namespace ODM
{

namespace
{

/// Outermost first.
std::vector<DbTransactionC*> begun;

bool isBegun(const DbTransactionC* transaction)
{
    return std::ranges::find(begun, transaction) != begun.end();
}

} // namespace

DbTransactionC::~DbTransactionC()
{
    End();
}

void DbTransactionC::Begin()
{
    if (isBegun(this))
        throw DbErrorC("the transaction is already open");
    begun.push_back(this);
}

void DbTransactionC::Flush() const
{
    for (const Connection* job : m_jobs)
        job->RequireLevelsIntact();
}

void DbTransactionC::Commit()
{
    if (begun.empty() || begun.back() != this)
        throw DbErrorC("only the innermost open transaction can be committed");
    try
    {
        // A job leaves the list only after its level is committed, so when one fails, End abandons
        // that job and those still waiting.
        for (; !m_jobs.empty(); m_jobs.pop_back())
            m_jobs.back()->CommitLevel();
    }
    catch (const DbErrorC&)
    {
        End();
        throw;
    }
    End();
}

void DbTransactionC::OpenOn(Connection& job)
{
    if (begun.empty())
        throw DbErrorC("a job is written only within a transaction");
    for (DbTransactionC* transaction : begun)
    {
        // With the outer transaction already holding the job, a write inside a new inner one opens
        // just one further level.
        if (std::ranges::find(transaction->m_jobs, &job) != transaction->m_jobs.end())
            continue;
        job.OpenLevel();
        transaction->m_jobs.push_back(&job);
    }
}

void DbTransactionC::End()
{
    for (Connection* job : m_jobs)
        job->AbandonLevel();
    m_jobs.clear();
    std::erase(begun, this);
}

} // namespace ODM
