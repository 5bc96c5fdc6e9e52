/*
 * Fills and stores a point's axis and profile values, each group with its own validity flag, so
 * one can be known without the other.
 */
#include "applications/framework/geometry/CTunnelPoint.h"

#include "calculations/geometry/Utilities.h"

namespace QDXApplications
{

void CTunnelPoint::reset()
{
    m_axis.setValid(false);
    m_profileValid = false;
}

void CTunnelPoint::setAxisPoint(const QDX::Calculations::AxisPoint& point)
{
    m_axis.stationing = point.stationing;
    m_axis.axisOffset1 = point.horizontalOffset;
    m_axis.axisOffset2 = point.verticalOffset;
    m_axis.setValid(true);
}

void CTunnelPoint::setAxis(const QDXApplicationsBusiness::AxisPointCalculationResults& results)
{
    // Sets stationing and offsets and raises the axis flags; the rest only adds the properties of
    // the axis.
    setAxisPoint(results.axisPoint);
    m_axis.azimuth = results.azimuth;
    m_axis.radius = results.radius;
    m_axis.longitudinalSlope = results.longitudinalSlope;
    // Given in percent, but kept in radians.
    m_axis.transverseSlope = QDX::Calculations::Utilities::anglePercentToRad(results.transverseSlope);
}

void CTunnelPoint::setProfile(double distance, double derolment)
{
    m_profileDistance = distance;
    m_derolment = derolment;
    m_profileValid = true;
}

void CTunnelPoint::fields(CPI::RecordC record)
{
    record.Version(1);
    partField(record, 1, m_axis);
    record.Field(1, m_profileDistance);
    record.Field(1, m_derolment);
    // Stored too, so that a distance of 0 on the profile differs from one never set.
    record.Field(1, m_profileValid);
}

} // namespace QDXApplications
