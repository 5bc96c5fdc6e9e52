#pragma once

#include "platform/base/DateTime.h"
#include "platform/database/DbIterator.h"
#include "platform/database/DbPoint.h"
#include "platform/database/Point.h"

namespace ODM
{

class DbDatabaseC;

/// One determination of a point's coordinates. The class code and the flags are kept for the office.
class QDX_PLATFORM_EXPORT DbTechnicalPointC : public DbObjectC
{
public:
    static constexpr std::string_view kTable = "technical_points";
    using DbObjectC::DbObjectC;

    DbPointRefC GetPoint() const;
    SDI::PointC GetPosition() const;

    void SetPoint(const DbPointRefC& point);
    /// Coordinates that are not numbers are a DbErrorC.
    void SetPosition(const SDI::PointC& position);
    void SetClassCode(int code);
    void SetTime(GeoMath::DateTime time);
    void SetStateFlags(unsigned flags);
    void SetModeFlags(unsigned flags);
    /// The reference may be empty.
    void SetApplication(const DbApplicationRefC& application);

    /// Takes it out of the job, and its point id too when no other technical point has that. A result that refers to
    /// it makes this a DbErrorC.
    void Delete();
};

class QDX_PLATFORM_EXPORT DbTechnicalPointFinderC
{
public:
    struct Listed
    {
        StringC id;
        DbTechnicalPointRefC point;
    };

    explicit DbTechnicalPointFinderC(DbDatabaseC& database);

    /// Oldest first.
    DbIteratorC<DbTechnicalPointC> SelectAll() const;
    /// Those with that point id, newest first.
    DbIteratorC<DbTechnicalPointC> Search(const StringC& pointId) const;
    /// All that have a point id, oldest first, read in one go for a list to choose from.
    std::vector<Listed> List() const;

private:
    Connection& m_job;
};

} // namespace ODM
