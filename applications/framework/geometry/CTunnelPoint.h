#pragma once

#include "applications/framework/geometry/CAxisPoint.h"
#include "business/calculators/AxisPointCalculationResults.h"

namespace QDXApplications
{

/// A point in axis terms and where it lies against the design profile. Metres.
class CTunnelPoint : public StoredRecord<CTunnelPoint>
{
public:
    /// Marks axis and profile values as unknown; the numbers stay.
    void reset();

    CAxisPoint& axisPart() { return m_axis; }
    const CAxisPoint& axisPart() const { return m_axis; }
    bool isAxisValid() const { return m_axis.valid; }
    double stationing() const { return m_axis.stationing; }
    double axisOffset1() const { return m_axis.axisOffset1; }
    double axisOffset2() const { return m_axis.axisOffset2; }
    QDX::Calculations::AxisPoint axisPoint() const { return {stationing(), axisOffset1(), axisOffset2()}; }
    /// Takes stationing and offsets, and makes the axis part valid.
    void setAxisPoint(const QDX::Calculations::AxisPoint& point);
    /// The same, with the azimuth, radius and slopes of the axis there.
    void setAxis(const QDXApplicationsBusiness::AxisPointCalculationResults& results);

    bool isProfileValid() const { return m_profileValid; }
    /// Signed distance from the design profile.
    double profileDistance() const { return m_profileDistance; }
    /// Length along the design profile from its start.
    double profileDerolment() const { return m_derolment; }
    /// Makes the profile values valid.
    void setProfile(double distance, double derolment);
    /// For a radial correction. Leaves the flag as it is.
    void addToProfileDistance(double correction) { m_profileDistance += correction; }

    void fields(CPI::RecordC record);

private:
    CAxisPoint m_axis;
    double m_profileDistance = 0.0;
    double m_derolment = 0.0;
    bool m_profileValid = false;
};

} // namespace QDXApplications
