#pragma once

#include "platform/database/DbGenericResult.h"

namespace ODM
{

class DbDatabaseC;

/// Records that belong to the job as a whole.
class QDX_PLATFORM_EXPORT DbJobAttachmentC : public DbObjectC
{
public:
    static constexpr std::string_view kTable = "attachments";
    using DbObjectC::DbObjectC;

    void SetName(const StringC& name);
    void SetType(int type);
    /// The record held under that name. One that is missing is created, without fields.
    DbGenericResultC GetGenericResult(std::string_view name);
};

class QDX_PLATFORM_EXPORT DbJobAttachmentFinderC
{
public:
    explicit DbJobAttachmentFinderC(DbDatabaseC& database);

    /// The first attachment of that name, or an empty reference.
    DbJobAttachmentRefC Find(const StringC& name) const;

private:
    Connection& m_job;
};

} // namespace ODM
