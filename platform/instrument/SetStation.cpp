/*
 * Collects the values for a station setup and, in Execute, passes the station point's coordinates
 * and the azimuth to TotalStation.
 */
#include "platform/instrument/SetStation.h"

#include "platform/base/Trace.h"
#include "platform/database/DbError.h"
#include "platform/database/DbTechnicalPoint.h"
#include "platform/instrument/TotalStation.h"

namespace TBL
{

bool SetStationC::Execute() const
{
    Utilities::TracePrintf("Set station: kind %d flag %d backsight %s (%s) Hz %.6f azimuth %.6f", m_kind, m_flag,
                           m_backsightId, m_backsight.GetReflectorName(), m_backsight.GetHz(), m_azimuth);
    try
    {
        // Reading the referenced point can throw a DbErrorC, which becomes a false result below;
        // an empty result gives false before the instrument is touched.
        const auto station = m_station.Get();
        return station && TPI::TotalStation::Instance().SetStation(station->GetPosition().GetCoordinate(), m_azimuth);
    }
    catch (const ODM::DbErrorC& error)
    {
        Utilities::TracePrintf("The station point cannot be read: %s", error.what());
        return false;
    }
}

} // namespace TBL
