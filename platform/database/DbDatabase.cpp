/*
 * Opens a job's file, builds the schema when the file is new, and creates the objects that the
 * other classes then fill. A create operation inserts a row of default values and returns a handle
 * with its number; setters write the columns afterwards, in the same transaction. Coordinates lie
 * in technical_points and ids in point_ids, and the two views join them for readers outside the
 * program.
 */
#include "platform/database/DbDatabase.h"

#include "platform/database/Connection.h"

namespace ODM
{

namespace
{

/// Kept as the user_version of the file. A new file has 0.
constexpr int kSchemaVersion = 1;

// Storing a point and finding the highest position number only follow indexes, so neither slows as the job grows.
// A result hangs on a technical point or on an attachment. The type of a field is a DbType.
constexpr const char* kSchema = R"sql(
    CREATE TABLE applications (id INTEGER PRIMARY KEY, name TEXT, kind INTEGER, application_id INTEGER, version INTEGER);
    CREATE TABLE attachments (id INTEGER PRIMARY KEY, name TEXT, type INTEGER);

    CREATE TABLE point_ids (id INTEGER PRIMARY KEY, name TEXT);
    CREATE INDEX point_ids_by_name ON point_ids (name);

    CREATE TABLE technical_points (
        id INTEGER PRIMARY KEY, point INTEGER REFERENCES point_ids, application INTEGER REFERENCES applications,
        time REAL, class_code INTEGER, state_flags INTEGER, mode_flags INTEGER,
        east REAL NOT NULL DEFAULT 0, north REAL NOT NULL DEFAULT 0, height REAL NOT NULL DEFAULT 0,
        class_a INTEGER, class_b INTEGER, class_c INTEGER,
        property_a INTEGER, property_b INTEGER, property_c INTEGER, property_d INTEGER, flag INTEGER,
        quality_plan REAL, quality_height REAL, quality_kind INTEGER,
        q11 REAL, q12 REAL, q13 REAL, q22 REAL, q23 REAL, q33 REAL);
    CREATE INDEX technical_points_by_point ON technical_points (point);

    CREATE TABLE results (
        id INTEGER PRIMARY KEY, name TEXT, time REAL, application INTEGER REFERENCES applications,
        technical_point INTEGER REFERENCES technical_points, attachment INTEGER REFERENCES attachments);
    CREATE INDEX results_by_application ON results (application, name) WHERE application IS NOT NULL;
    CREATE INDEX results_by_point ON results (technical_point) WHERE technical_point IS NOT NULL;
    CREATE INDEX results_by_attachment ON results (attachment) WHERE attachment IS NOT NULL;

    CREATE TABLE fields (
        id INTEGER PRIMARY KEY, result INTEGER NOT NULL REFERENCES results, key TEXT NOT NULL, type INTEGER, value,
        UNIQUE (result, key));

    CREATE VIEW points (id, east, north, height) AS
        SELECT p.name, t.east, t.north, t.height
        FROM technical_points t JOIN point_ids p ON p.id = t.point
        ORDER BY t.id;

    CREATE VIEW records (point_id, name, key, value) AS
        SELECT p.name, r.name, f.key, f.value
        FROM fields f JOIN results r ON r.id = f.result
            LEFT JOIN technical_points t ON t.id = r.technical_point
            LEFT JOIN point_ids p ON p.id = t.point
        WHERE r.attachment IS NULL
        ORDER BY f.id;
)sql";

} // namespace

// The stored version decides the path: 1 is ready for use, 0 is a new file that gets the schema
// and the first points, and another number, such as 2, is refused before the schema is touched.
DbDatabaseC::DbDatabaseC(const std::filesystem::path& file, const std::vector<ControlPoint>& firstPoints)
    : m_connection(std::make_unique<Connection>(file))
{
    int version = 0;
    m_connection->ReadRow("PRAGMA user_version", {},
                          [&](Connection::Row& row) { version = row.getColumn(0).getInt(); });
    // A job that already has its schema ignores firstPoints, so control points that were changed
    // or deleted later are not put back at the next start.
    if (version == kSchemaVersion)
        return;
    if (version != 0)
        throw DbErrorC("the job was made by another version of the software");

    // In one transaction, so that a first start that is cut short leaves no control job without its points.
    DbTransactionC transaction;
    transaction.Begin();
    m_connection->WriteScript(kSchema);
    m_connection->Write("PRAGMA user_version = " + std::to_string(kSchemaVersion), {});
    for (const ControlPoint& point : firstPoints)
        CreateTechnicalPoint(point.id, SDI::PointC(point.coordinate, SDI::PointClassC(SDI::PointClass::Control)));
    transaction.Commit();
}

// Defined here because unique_ptr needs the complete Connection to delete it, and the header only
// has its forward declaration.
DbDatabaseC::~DbDatabaseC() = default;

DbApplicationC DbDatabaseC::CreateApplication(const StringC& name, int kind, int applicationId, unsigned version)
{
    // The row is inserted empty and then filled by one UPDATE. Both belong to the caller's
    // transaction, so abandoning it leaves no run without its name and numbers.
    const DbAddress address = m_connection->Insert(DbApplicationC::kTable);
    m_connection->Write("UPDATE applications SET name = ?, kind = ?, application_id = ?, version = ? WHERE id = ?",
                        {name.ToStdString(), kind, applicationId, version, address});
    return DbApplicationC(address);
}

DbJobAttachmentC DbDatabaseC::CreateJobAttachment()
{
    return DbJobAttachmentC(m_connection->Insert(DbJobAttachmentC::kTable));
}

DbPointC DbDatabaseC::CreatePoint()
{
    return DbPointC(m_connection->Insert(DbPointC::kTable));
}

DbResultC DbDatabaseC::CreateResult()
{
    // Name, application and technical point start as NULL. DbResultFinderC cannot find the result
    // until SetApplication and SetName have filled the columns it compares.
    return DbResultC(m_connection->Insert(DbResultC::kTable));
}

DbTechnicalPointC DbDatabaseC::CreateTechnicalPoint()
{
    // East, north and height start at 0 by the column defaults, and the point is NULL. Until
    // SetPoint is called, the points view leaves this row out, because it joins on the point.
    return DbTechnicalPointC(m_connection->Insert(DbTechnicalPointC::kTable));
}

DbTechnicalPointC DbDatabaseC::CreateTechnicalPoint(const StringC& pointId, const SDI::PointC& position)
{
    // A new point is made even when the id is already in use. Storing "7" twice gives two rows in
    // point_ids and two technical points, and a search for "7" finds both.
    DbPointC point = CreatePoint();
    point.SetId(pointId);
    DbTechnicalPointC technicalPoint = CreateTechnicalPoint();
    technicalPoint.SetPoint(point);
    technicalPoint.SetPosition(position);
    return technicalPoint;
}

void DbDatabaseC::FailNext(DbFault fault, int passing)
{
    m_connection->FailNext(fault, passing);
}

} // namespace ODM
