#pragma once

#include "platform/database/DbApplication.h"
#include "platform/database/DbError.h"
#include "platform/database/DbJobAttachment.h"
#include "platform/database/DbTechnicalPoint.h"
#include "platform/database/DbTransaction.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace ODM
{

struct ControlPoint
{
    StringC id;
    SDI::CoordinateC coordinate;
};

enum class DbFault
{
    Read,
    Write,
    /// Of an outermost transaction that has written something.
    Commit
};

/// One job: an SQLite file with two views for the office, points(id, east, north, height) and
/// records(point_id, name, key, value), both in the order of storing.
///
/// The Create operations need an open DbTransactionC. Everything throws DbErrorC when it fails.
class QDX_PLATFORM_EXPORT DbDatabaseC
{
public:
    /// Opens the job. A missing one is made, with its folder, and starts with the given points.
    explicit DbDatabaseC(const std::filesystem::path& file, const std::vector<ControlPoint>& firstPoints = {});
    ~DbDatabaseC();

    DbApplicationC CreateApplication(const StringC& name, int kind, int applicationId, unsigned version);
    DbJobAttachmentC CreateJobAttachment();
    DbPointC CreatePoint();
    DbResultC CreateResult();
    DbTechnicalPointC CreateTechnicalPoint();
    /// A new point of that id, and its technical point at that position.
    DbTechnicalPointC CreateTechnicalPoint(const StringC& pointId, const SDI::PointC& position);

    /// For tests: lets so many operations of that kind pass and fails the next, once.
    void FailNext(DbFault fault, int passing = 0);

    Connection& GetConnection() { return *m_connection; }

private:
    std::unique_ptr<Connection> m_connection;
};

} // namespace ODM
