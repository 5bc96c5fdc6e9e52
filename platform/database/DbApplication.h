#pragma once

#include "platform/database/DbResult.h"

namespace ODM
{

class DbDatabaseC;

/// One run of an application, which owns the points and results it stored.
class QDX_PLATFORM_EXPORT DbApplicationC : public DbObjectC
{
public:
    static constexpr std::string_view kTable = "applications";
    using DbObjectC::DbObjectC;

    bool HasResults() const;
    DbResultFinderC GetResultFinder() const { return DbResultFinderC(GetAddress()); }
};

class QDX_PLATFORM_EXPORT DbApplicationFinderC
{
public:
    explicit DbApplicationFinderC(DbDatabaseC& database);

    /// The runs of that application, oldest first.
    DbIteratorC<DbApplicationC> Search(int applicationId) const;

private:
    Connection& m_job;
};

} // namespace ODM
