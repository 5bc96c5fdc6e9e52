/*
 * Passes a setting-out job to a record, the job configuration first and the two points last among
 * the members numbered 1. Order alone tells those members apart, so heightInterval, numbered 2,
 * follows them here although the struct declares it beside the other intervals.
 */
#include "applications/setout/model/CSetoutJobData.h"

#include "applications/framework/storage/StoredRecord.h"

namespace QDXApplications
{

void CSetoutJobData::fields(CPI::RecordC record)
{
    record.Version(3);
    partField(record, 1, jobConfig);
    record.FieldAs<short>(1, jobType);
    record.Field(1, designStationing);
    record.Field(1, designAxisOffset2);
    record.Field(1, designAxisOffset1);
    record.Field(1, designHeight);
    record.Field(1, stationingInterval);
    record.Field(1, axisOffset2Interval);
    record.Field(1, axisOffset1Interval);
    record.Field(1, lineOffset1);
    record.Field(1, lineOffset2);
    record.Field(1, lineInterval1);
    record.Field(1, lineInterval2);
    pointField(record, 1, point1);
    pointField(record, 1, point2);
    record.Field(2, heightInterval);
    record.Field(3, reservedValue);
}

} // namespace QDXApplications
