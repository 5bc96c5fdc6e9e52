#pragma once

#include "platform/database/DbDatabase.h"

#include <map>

namespace ABL
{

enum class Job
{
    Current = 1,
    Control = 2
};

/// Keeps the instrument's two jobs open while it lives; one at a time.
class QDX_PLATFORM_EXPORT DatabaseManagerC
{
public:
    /// The jobs are "current.sqlite" and "control.sqlite" in `folder`. Missing ones are made, the control job with
    /// `controlPoints`. It does not throw: a job that cannot be opened is traced, and its file is left as it is.
    DatabaseManagerC(std::filesystem::path folder, std::vector<ODM::ControlPoint> controlPoints);
    ~DatabaseManagerC();
    DatabaseManagerC(const DatabaseManagerC&) = delete;
    DatabaseManagerC& operator=(const DatabaseManagerC&) = delete;

    /// Null while the job cannot be opened; each call tries again.
    ODM::DbDatabaseC* GetDatabase(Job job);
    std::filesystem::path GetFile(Job job) const;

private:
    std::filesystem::path m_folder;
    std::vector<ODM::ControlPoint> m_controlPoints;
    std::map<Job, ODM::DbDatabaseC> m_jobs;
};

/// Null while there is none.
QDX_PLATFORM_EXPORT DatabaseManagerC* GetDatabaseManager();

/// Throws ODM::DbErrorC when there is no usable one.
QDX_PLATFORM_EXPORT ODM::DbDatabaseC& RequireCurrentJob();

/// An application's way to a job, for one access.
class QDX_PLATFORM_EXPORT AppDataManagerC
{
public:
    /// Null when there is no usable one.
    ODM::DbDatabaseC* GetDatabase(Job job);
    /// Whether the last GetDatabase gave a job.
    bool CheckDatabase() const { return m_database != nullptr; }

private:
    ODM::DbDatabaseC* m_database = nullptr;
};

} // namespace ABL
