/*
 * Assigns and stores points whose two offsets double as grid east and north on a straight
 * reference line.
 */
#include "applications/framework/geometry/CAxisPoint.h"

namespace QDXApplications
{

// NOLINTNEXTLINE(bugprone-unhandled-self-assignment): plain values only.
CAxisPoint& CAxisPoint::operator=(const CAxisPoint& other)
{
    stationing = other.stationing;
    azimuth = other.azimuth;
    radius = other.radius;
    // Copies both offsets and the third value, whichever meaning they have in the other point.
    setGridPoint(other.gridPoint());
    longitudinalSlope = other.longitudinalSlope;
    transverseSlope = other.transverseSlope;
    valid = other.valid;
    return *this;
}

void CAxisPoint::setGridPoint(const QDX::Calculations::ENHPoint& point)
{
    axisOffset1 = point.east;
    axisOffset2 = point.north;
    thirdValue = point.height;
}

void CAxisPoint::fields(CPI::RecordC record)
{
    // Neither the third value nor `calculated` is listed, so reading a record leaves both as they
    // were in the object.
    record.Version(1);
    record.Field(1, azimuth);
    record.Field(1, radius);
    record.Field(1, stationing);
    record.Field(1, axisOffset1);
    record.Field(1, axisOffset2);
    record.Field(1, valid);
    record.Field(1, longitudinalSlope);
    record.Field(1, transverseSlope);
}

} // namespace QDXApplications
