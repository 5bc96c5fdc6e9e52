/*
 * Passes the members of four reserved records to the store. Arrays go element by element, and
 * members added under number 2 follow those under 1, wherever the struct declares them.
 */
#include "applications/setout/model/ReservedRecords.h"

namespace QDXApplications
{

void CSetoutMeasValues::fields(CPI::RecordC record)
{
    record.Version(1);
    for (double& value : values)
        record.Field(1, value);
}

void CSetoutControlPoint::fields(CPI::RecordC record)
{
    record.Version(2);
    record.Field(1, valueA);
    record.Field(1, flagA);
    record.Field(1, valueB);
    record.Field(1, valueC);
    record.Field(1, flagB);
    record.Field(1, toleranceA);
    record.Field(1, toleranceB);
    record.Field(1, valueD);
    pointField(record, 1, pointA);
    pointField(record, 1, pointB);
    partField(record, 1, measuredValuesA);
    partField(record, 1, measuredValuesB);
    // Declared in the middle of the struct but passed last, because its number is 2.
    record.Field(2, name);
}

void CSetoutRichtLaser::fields(CPI::RecordC record)
{
    record.Version(2);
    record.Field(1, valueA);
    record.Field(1, valueB);
    record.Field(1, flag);
    pointField(record, 2, pointA);
    pointField(record, 2, pointB);
}

void CSetoutTaskSelectionData::fields(CPI::RecordC record)
{
    record.Version(1);
    // Takes three places ahead of value; another array length would move the members after it.
    for (int& index : selection)
        record.Field(1, index);
    record.Field(1, value);
    record.Field(1, numberA);
    record.Field(1, numberB);
}

} // namespace QDXApplications
