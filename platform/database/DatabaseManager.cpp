/*
 * Opens the two jobs and holds them in a map, while a file-wide pointer lets the free function and
 * AppDataManagerC reach the one living manager. A job that fails to open gets no map entry, so the
 * next request tries again.
 */
#include "platform/database/DatabaseManager.h"

#include "platform/base/Assertion.h"
#include "platform/base/Trace.h"

namespace ABL
{

namespace
{

DatabaseManagerC* instance = nullptr;

} // namespace

DatabaseManagerC::DatabaseManagerC(std::filesystem::path folder, std::vector<ODM::ControlPoint> controlPoints)
    : m_folder(std::move(folder)), m_controlPoints(std::move(controlPoints))
{
    HALTools::Verify(!instance, "one database manager at a time");
    instance = this;
    // Opened at once so that missing files are made now. The results can be dropped, as
    // GetDatabase has already traced a failure.
    GetDatabase(Job::Current);
    GetDatabase(Job::Control);
}

DatabaseManagerC::~DatabaseManagerC()
{
    instance = nullptr;
}

ODM::DbDatabaseC* DatabaseManagerC::GetDatabase(Job job)
{
    static const std::vector<ODM::ControlPoint> kNoPoints;

    if (const auto open = m_jobs.find(job); open != m_jobs.end())
        return &open->second;
    try
    {
        // The database is built inside the map, and a constructor that throws leaves no entry. Map
        // nodes do not move, so the pointer stays good until the manager is destroyed.
        return &m_jobs.try_emplace(job, GetFile(job), job == Job::Control ? m_controlPoints : kNoPoints).first->second;
    }
    catch (const ODM::DbErrorC& error)
    {
        Utilities::TracePrintf("Cannot open the job %s: %s", GetFile(job).string(), error.what());
        return nullptr;
    }
}

std::filesystem::path DatabaseManagerC::GetFile(Job job) const
{
    return m_folder / (job == Job::Control ? "control.sqlite" : "current.sqlite");
}

DatabaseManagerC* GetDatabaseManager()
{
    return instance;
}

ODM::DbDatabaseC& RequireCurrentJob()
{
    ODM::DbDatabaseC* job = AppDataManagerC().GetDatabase(Job::Current);
    if (!job)
        throw ODM::DbErrorC("the job cannot be opened");
    return *job;
}

ODM::DbDatabaseC* AppDataManagerC::GetDatabase(Job job)
{
    m_database = instance ? instance->GetDatabase(job) : nullptr;
    return m_database;
}

} // namespace ABL
