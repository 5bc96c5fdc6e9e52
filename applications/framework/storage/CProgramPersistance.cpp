/*
 * Describes the stored settings once for both reading and writing, so the order of the calls is
 * the file format. Placeholders hold the positions of values no longer kept; removing or moving
 * one would shift what follows it.
 */
#include "applications/framework/storage/CProgramPersistance.h"

namespace QDXApplications
{

namespace
{

/// Versions 6 to 9 could hold a list of points, which nothing needs any more.
void skipPointList(CPI::RecordC& record)
{
    constexpr int kSince = 6;
    // Stays 0 when the stored version is older than the list, so the loop does not run.
    int count = 0;
    record.Field(kSince, count);
    for (int entry = 0; entry < count && record.Has(kSince); ++entry)
    {
        QDX::Calculations::ENHPoint point;
        record.Placeholder(kSince, false);
        pointField(record, kSince, point);
    }
}

} // namespace

void CProgramPersistance::fields(CPI::RecordC record)
{
    constexpr int kVersion = 10;
    // Remains false when writing, so no list is stored; only a record being read can turn it on.
    bool hasPointList = false;

    record.Version(kVersion);
    record.Placeholder(1, kVersion);
    record.Field(1, spareText);
    record.Field(1, hasPointList);
    record.Placeholder(2, spareText.GetLength());
    record.Placeholder(2, spareText.GetLength());
    record.Placeholder(2, spareText.GetLength());
    record.Placeholder(2, 0.0);
    record.Placeholder(3, spareText.GetLength());
    record.Placeholder(4, spareText.GetLength());
    record.Field(5, projectFileName);
    if (hasPointList)
        skipPointList(record);
    record.Placeholder(7, '0');
    record.Placeholder(8, projectFileName.GetLength());
    record.Placeholder(9, '0');
    record.Field(10, constructionStageId);
}

} // namespace QDXApplications
