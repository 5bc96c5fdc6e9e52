/*
 * Keeps the station setup, the last distance and at most one pending request on top of the bare
 * instrument. Start turns the telescope at once and starts a timer; when that runs out, Complete
 * takes the request, measures if asked, and calls its done. Angles pass between the oriented Hz
 * and the bare circle by way of the orientation, which ToCircle subtracts and GetMeasData adds. A
 * turn, a new request or a new station drops the distance, since it belongs to the old sight.
 */
#include "platform/instrument/TotalStation.h"

#include "platform/base/PersistentStore.h"
#include "platform/instrument/InstrumentCommands.h"
#include "platform/instrument/SurveyMath.h"
#include "platform/instrument/TpsFacade.h"

#include <cmath>
#include <utility>

namespace TPI
{

using namespace std::chrono_literals;
using TBL::Completion;

namespace
{

constexpr unsigned kSetupVersion = 1;

} // namespace

TotalStation::Setup TotalStation::Setup::Load()
{
    Common::PersistentStoreC store(ABL::kStationSetupApplication);
    unsigned version = 0;
    double east = 0.0;
    double north = 0.0;
    double height = 0.0;
    double orientation = 0.0;
    // The values must be read in the order in which Save writes them. The chain stops at the first
    // failure, and a partly read setup gives way to the default one.
    const bool read = store.Exists() && store.ReadVersion(version) && store.Read(east) && store.Read(north) &&
                      store.Read(height) && store.Read(orientation);
    return read ? Setup{{east, north, height}, orientation} : Setup{};
}

bool TotalStation::Setup::Save() const
{
    Common::PersistentStoreC store(ABL::kStationSetupApplication);
    store.WriteVersion(kSetupVersion);
    for (const double value : {station.GetEast(), station.GetNorth(), station.GetHeight(), orientation})
        store.Write(value);
    return store.Commit();
}

TotalStation::TotalStation(InstrumentI& instrument) : m_instrument(instrument)
{
    m_timerObserver.Attach(m_timer.GetSubject());
}

TotalStation& TotalStation::Instance()
{
    return TpsFacade::GetInstance().GetTotalStation();
}

MeasDataC TotalStation::GetMeasData() const
{
    // An Hz that was turned to reads back to the last bit, or a scan from 0 gon might start at 399.9999 gon.
    const CircleReading reading = m_instrument.GetReading();
    // The comparison is made on the bare circle, so after a new orientation the old aim no longer
    // matches by itself.
    const bool onAim = reading.hz == ToCircle(m_aim).hz;
    MeasDataC data(Math::WrapAngle(onAim ? m_aim.GetHz() : reading.hz + m_setup.orientation), reading.v);
    if (m_distance)
        data.SetSlopeDistance(m_distance->slope);
    return data;
}

std::optional<SDI::PointC> TotalStation::GetTargetPoint() const
{
    if (!m_distance)
        return std::nullopt;

    // In face II the horizontal distance is negative, which puts the point at Hz + pi.
    const MeasDataC sight = GetMeasData();
    SDI::PointC point({}, SDI::PointClassC(SDI::PointClass::Measured));
    // A slope of 100 at V = pi / 3 gives about 86.60 across and 50 up; with a reflector height of
    // 1.5 the point lies 48.5 above the station.
    const Math::Status status =
        Math::PointFromPolar(point, GetStation(), m_distance->slope * std::sin(sight.GetV()), sight.GetHz(),
                             m_distance->slope * std::cos(sight.GetV()) - m_distance->reflectorHeight);
    return status == Math::Status::Ok ? std::optional(point) : std::nullopt;
}

bool TotalStation::SetStation(const SDI::CoordinateC& station, double azimuth)
{
    // If the circle reads 1.0 and the azimuth is 1.5, the orientation is 0.5, and a later reading
    // of 2.0 shows as Hz 2.5.
    const Setup setup{station, Math::WrapAngle(azimuth - m_instrument.GetReading().hz)};
    // Saving comes before m_setup changes, so a failed save leaves the old station and distance in
    // force.
    if (!std::isfinite(station.GetEast() + station.GetNorth() + station.GetHeight() + azimuth) || !setup.Save())
        return false;
    m_setup = setup;
    ForgetDistance();
    return true;
}

bool TotalStation::TurnTo(const MeasDataC& angles)
{
    if (!TurnTo(ToCircle(angles)))
        return false;
    m_aim = angles;
    return true;
}

bool TotalStation::TurnTo(const CircleReading& reading)
{
    if (!std::isfinite(reading.hz) || !std::isfinite(reading.v))
        return false;
    ForgetDistance();
    m_instrument.TurnTo(reading);
    return true;
}

void TotalStation::TurnToNextPrism()
{
    ForgetDistance();
    m_instrument.TurnToNextPrism();
}

void TotalStation::Start(Request request)
{
    ++m_requestCount;
    // A request that is still pending is replaced here without a call to its done.
    m_request = std::move(request);
    m_earlyEnd.reset();
    ForgetDistance();

    std::chrono::milliseconds duration = m_request->measure ? m_instrument.GetMeasuringTime() : 0ms;
    if (const std::optional<MeasDataC>& target = m_request->turnTo)
    {
        if (!std::isfinite(target->GetHz()) || !std::isfinite(target->GetV()))
            m_earlyEnd = Completion::Failure;
        else
            duration += m_instrument.GetTurningTime(ToCircle(*target));
        // Angles that are not finite are refused in here, so the telescope stays, and Complete
        // later reports the Failure noted above.
        TurnTo(*target);
    }
    m_timer.StartOnce(duration);
}

void TotalStation::StopRequestOf(const void* owner)
{
    if (!IsBusyFor(owner))
        return;
    // The owner still gets its done, with Stopped and without a measurement. The turn itself was
    // already ordered in Start.
    m_earlyEnd = Completion::Stopped;
    m_timer.StartOnce(0ms);
}

void TotalStation::CancelRequestOf(const void* owner)
{
    // Instance throws without an instrument, so Find must be asked first. Unlike a stop, a cancel
    // never calls done.
    if (!TpsFacade::Find() || !Instance().IsBusyFor(owner))
        return;
    Instance().m_timer.Stop();
    Instance().m_request.reset();
}

CircleReading TotalStation::ToCircle(const MeasDataC& angles) const
{
    return {Math::WrapAngle(angles.GetHz() - m_setup.orientation), Math::WrapAngle(angles.GetV())};
}

void TotalStation::Complete()
{
    // The member is emptied before done runs, so done may start a new request without having it
    // wiped afterwards.
    const Request request = std::exchange(m_request, std::nullopt).value();
    if (m_earlyEnd)
        request.done({*m_earlyEnd});
    else
        request.done(request.measure ? Measure() : Outcome{});
}

TotalStation::Outcome TotalStation::Measure()
{
    const std::variant<double, MeasError> measured = m_instrument.MeasureDistance(m_config.GetEdmType());
    if (const MeasError* error = std::get_if<MeasError>(&measured))
        return {Completion::Failure, *error};
    // The reflector height is stored with the distance, so a later change of configuration does
    // not move the measured point.
    m_distance = {std::get<double>(measured), m_config.GetReflectorHeight()};
    return {};
}

} // namespace TPI
