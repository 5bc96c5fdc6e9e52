#include "applications/setout/model/CSetoutModelData.h"

namespace QDXApplications
{

void CSetoutConfigurationUser::fields(CPI::RecordC record)
{
    record.Version(6);
    record.Field(1, reservedFlagA);
    record.Field(1, reservedNumberA);
    record.Field(1, reservedFlagB);
    record.Field(1, reservedFlagD);
    record.Field(1, reservedFlagE);
    record.Field(1, reservedFlagF);
    record.Field(1, reservedValueA);
    record.Field(1, reservedFlagI);
    record.Field(2, reservedValueB);
    record.Field(2, reservedValueC);
    record.Field(3, reservedFlagC);
    record.Field(4, reservedFlagH);
    record.Field(5, reservedFlagG);
    record.Field(6, reservedValueD);
    record.FieldAs<short>(6, stationingCalculationMode);
    record.FieldAs<short>(6, positioningMode);
}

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

void CSetoutTaskSelectionData::fields(CPI::RecordC record)
{
    record.Version(1);
    for (int& index : selection)
        record.Field(1, index);
    record.Field(1, value);
    record.Field(1, numberA);
    record.Field(1, numberB);
}

void CSetoutModelData::fields(CPI::RecordC record)
{
    record.Version(4);
    partField(record, 1, configuration);
    partField(record, 1, controlPoint);
    partField(record, 2, guideLaser);
    partField(record, 3, job);
    partField(record, 4, taskSelection);
}

} // namespace QDXApplications
