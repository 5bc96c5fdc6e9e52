#pragma once

#include "platform/database/DbRef.h"
#include "platform/instrument/MeasData.h"

namespace TBL
{

enum class StationKind
{
    KnownAzimuth = 1
};

/// Positions and orients the instrument. The kind, the flag and what is told of the backsight are traced.
class QDX_PLATFORM_EXPORT SetStationC
{
public:
    void SetKind(StationKind kind) { m_kind = kind; }
    void SetBacksightPointId(const StringC& id) { m_backsightId = id; }
    void SetBacksightMeasurement(const SDI::TPSMeasDataC& measurement) { m_backsight = measurement; }
    /// In radians, of any size.
    void SetBacksightAzimuth(double azimuth) { m_azimuth = azimuth; }
    void SetStationPoint(const ODM::DbTechnicalPointRefC& point) { m_station = point; }
    void SetFlag(bool flag) { m_flag = flag; }

    /// Takes the station point's coordinates, an instrument height of 0, and the orientation that makes the present Hz
    /// reading the backsight azimuth. They survive a restart. False, and the instrument stays as it was, when the point
    /// cannot be read or the station cannot be saved. It does not throw.
    bool Execute() const;

private:
    StationKind m_kind = StationKind::KnownAzimuth;
    StringC m_backsightId;
    SDI::TPSMeasDataC m_backsight;
    double m_azimuth = 0.0;
    ODM::DbTechnicalPointRefC m_station;
    bool m_flag = false;
};

} // namespace TBL
