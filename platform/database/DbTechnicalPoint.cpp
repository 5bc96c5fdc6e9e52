/*
 * Stores measured positions in technical_points, reads them back, and finds them by point id. One
 * list of column names serves both directions, and values are matched to it by position alone. A
 * technical point refers to its id through a row of point_ids, which Delete also removes once
 * nothing refers to it. The finder returns handles, so a position is read from the job only when
 * GetPosition is called.
 */
#include "platform/database/DbTechnicalPoint.h"

#include "platform/database/Connection.h"

namespace ODM
{

namespace
{

// These 20 names fix the order for readPosition and for the values in SetPosition. A new column
// must be added at the same place in all three, with one more placeholder.
const std::string kPositionColumns = "east, north, height, class_a, class_b, class_c, "
                                     "property_a, property_b, property_c, property_d, flag, "
                                     "quality_plan, quality_height, quality_kind, q11, q12, q13, q22, q23, q33";

SDI::PointC readPosition(Connection::Row& row)
{
    // Each call of real or whole takes the next column, so the calls below must follow
    // kPositionColumns: east is column 0, class_a 3, property_a 6, quality_plan 11 and q11 14. A
    // NULL reads as 0, as in a row whose position was never set.
    int column = 0;
    const auto real = [&] { return row.getColumn(column++).getDouble(); };
    const auto whole = [&] { return row.getColumn(column++).getInt(); };

    // Braces read their values from left to right.
    SDI::PointC position{SDI::CoordinateC{real(), real(), real()},
                         SDI::PointClassC{SDI::PointClass{whole()}, whole(), whole()}};
    position.SetPropertyA(whole());
    position.SetPropertyB(whole());
    position.SetPropertyC(whole());
    position.SetPropertyD(whole());
    position.SetFlag(whole());

    SDI::PointQualityC& quality = position.GetQualityRecord();
    // Plan is read in a statement of its own because function arguments have no fixed order of
    // evaluation. With both reads inside the call, plan and height could change places.
    const double plan = real();
    quality.SetValues(plan, real());
    quality.SetKind(whole());
    quality.SetCovariance({real(), real(), real(), real(), real(), real()});
    return position;
}

} // namespace

DbPointRefC DbTechnicalPointC::GetPoint() const
{
    // Without the NULL test, a technical point that has no point would give a reference to row 0
    // instead of an empty one.
    return Job()
        .Select<DbPointC>("SELECT point FROM technical_points WHERE id = ? AND point IS NOT NULL", {Row()})
        .GetElement();
}

SDI::PointC DbTechnicalPointC::GetPosition() const
{
    SDI::PointC position;
    Job().ReadRow("SELECT " + kPositionColumns + " FROM technical_points WHERE id = ?", {Row()},
                  [&](Connection::Row& row) { position = readPosition(row); });
    return position;
}

void DbTechnicalPointC::SetPoint(const DbPointRefC& point)
{
    Job().Update(kTable, Row(), "point", point.GetAddress());
}

void DbTechnicalPointC::SetPosition(const SDI::PointC& position)
{
    const SDI::CoordinateC at = position.GetCoordinate();
    const SDI::PointClassC pointClass = position.GetClassRecord();
    const SDI::PointQualityC& quality = position.GetQualityRecord();
    // The names bind by order, so the covariance must list its elements as readPosition fills
    // them, from q11 to q33.
    const auto& [q11, q12, q13, q22, q23, q33] = quality.GetCovariance();
    // clang-format off
    Job().Write("UPDATE technical_points SET (" + kPositionColumns + ") = "
                "(?, ?, ?, ?, ?, ?,  ?, ?, ?, ?, ?,  ?, ?, ?, ?, ?, ?, ?, ?, ?) WHERE id = ?",
                {at.GetEast(), at.GetNorth(), at.GetHeight(),
                 static_cast<int>(pointClass.GetValue()), pointClass.GetValueB(), pointClass.GetValueC(),
                 position.GetPropertyA(), position.GetPropertyB(), position.GetPropertyC(), position.GetPropertyD(),
                 position.GetFlag(),
                 quality.GetPlanValue(), quality.GetHeightValue(), quality.GetKind(), q11, q12, q13, q22, q23, q33,
                 Row()});
    // clang-format on
}

void DbTechnicalPointC::SetClassCode(int code)
{
    Job().Update(kTable, Row(), "class_code", code);
}

void DbTechnicalPointC::SetTime(GeoMath::DateTime time)
{
    Job().Update(kTable, Row(), "time", time);
}

void DbTechnicalPointC::SetStateFlags(unsigned flags)
{
    // The unsigned value widens to a 64-bit integer, so flags with the highest bit set are not
    // stored as a negative number.
    Job().Update(kTable, Row(), "state_flags", flags);
}

void DbTechnicalPointC::SetModeFlags(unsigned flags)
{
    Job().Update(kTable, Row(), "mode_flags", flags);
}

void DbTechnicalPointC::SetApplication(const DbApplicationRefC& application)
{
    Job().Update(kTable, Row(), "application", application.GetAddress());
}

void DbTechnicalPointC::Delete()
{
    // Read before the DELETE, since the reference disappears with the row.
    const DbPointRefC point = GetPoint();
    Job().Write("DELETE FROM technical_points WHERE id = ?", {Row()});
    // The id goes only with its last technical point. If two share a point, the first Delete keeps
    // the point_ids row and the second removes it.
    if (!point.IsNull())
        Job().Write(
            "DELETE FROM point_ids WHERE id = ? AND NOT EXISTS (SELECT 1 FROM technical_points WHERE point = ?)",
            {point.GetAddress(), point.GetAddress()});
}

DbTechnicalPointFinderC::DbTechnicalPointFinderC(DbDatabaseC& database) : m_job(database.GetConnection()) {}

DbIteratorC<DbTechnicalPointC> DbTechnicalPointFinderC::SelectAll() const
{
    // This includes technical points without a point, which List and Search leave out through
    // their joins.
    return m_job.Select<DbTechnicalPointC>("SELECT id FROM technical_points ORDER BY id", {});
}

DbIteratorC<DbTechnicalPointC> DbTechnicalPointFinderC::Search(const StringC& pointId) const
{
    // The newest comes first: if an id belongs to technical points 3 and 8, the iterator stands on
    // 8.
    return m_job.Select<DbTechnicalPointC>(
        "SELECT t.id FROM point_ids p JOIN technical_points t ON t.point = p.id WHERE p.name = ? ORDER BY t.id DESC",
        {pointId.ToStdString()});
}

std::vector<DbTechnicalPointFinderC::Listed> DbTechnicalPointFinderC::List() const
{
    std::vector<Listed> points;
    // One query gives each name together with its number, which saves a GetPoint and a GetId for
    // every technical point.
    m_job.ForEachRow("SELECT p.name, t.id FROM technical_points t JOIN point_ids p ON p.id = t.point ORDER BY t.id", {},
                     [&](Connection::Row& row)
                     {
                         const DbTechnicalPointC point({&m_job, row.getColumn(1).getInt64()});
                         points.push_back({StringC(row.getColumn(0).getString()), point});
                     });
    return points;
}

} // namespace ODM
