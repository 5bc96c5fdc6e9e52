#pragma once

#include "platform/base/Timer.h"
#include "platform/instrument/Completion.h"
#include "platform/instrument/MeasConfig.h"
#include "platform/instrument/Station.h"

namespace TPI
{

/// What the platform adds to the bare hardware: the station with its orientation, the configuration, the last
/// distance and the one pending request. The classes that applications use are views of it.
class TotalStation
{
public:
    struct Outcome
    {
        TBL::Completion completion = TBL::Completion::Success;
        std::optional<MeasError> error{};
    };

    struct Request
    {
        const void* owner = nullptr;
        std::optional<MeasDataC> turnTo;
        bool measure = false;
        std::function<void(const Outcome&)> done;
    };

    explicit TotalStation(InstrumentI& instrument);

    /// That of the TpsFacade. Throws std::logic_error while there is none.
    static TotalStation& Instance();

    MeasDataC GetMeasData() const;
    /// Nothing without a valid distance.
    std::optional<SDI::PointC> GetTargetPoint() const;
    void ForgetDistance() { m_distance.reset(); }

    SDI::StationC GetStation() const { return SDI::StationC(m_setup.station); }
    /// Makes the present Hz read `azimuth`. False, and nothing changes, unless the setup could be saved.
    bool SetStation(const SDI::CoordinateC& station, double azimuth);

    const MeasConfigC& GetConfig() const { return m_config; }
    void SetConfig(const MeasConfigC& config) { m_config = config; }

    /// These turn at once. False, and the telescope stays, for angles that are not finite.
    bool TurnTo(const MeasDataC& angles);
    bool TurnTo(const CircleReading& reading);
    void TurnToNextPrism();

    /// In place of any pending one.
    void Start(Request request);
    void StopRequestOf(const void* owner);
    /// Safe to call when the instrument is gone.
    static void CancelRequestOf(const void* owner);
    bool IsBusy() const { return m_request.has_value(); }
    bool IsBusyFor(const void* owner) const { return m_request && m_request->owner == owner; }
    unsigned GetRequestCount() const { return m_requestCount; }

private:
    struct Setup
    {
        SDI::CoordinateC station;
        /// The azimuth of the circle's zero.
        double orientation = 0.0;

        static Setup Load();
        bool Save() const;
    };

    struct Distance
    {
        double slope = 0.0;
        double reflectorHeight = 0.0;
    };

    CircleReading ToCircle(const MeasDataC& angles) const;
    void Complete();
    Outcome Measure();

    InstrumentI& m_instrument;
    Setup m_setup = Setup::Load();
    MeasConfigC m_config;
    std::optional<Distance> m_distance;
    /// The angles last turned to.
    MeasDataC m_aim;

    std::optional<Request> m_request;
    std::optional<TBL::Completion> m_earlyEnd;
    unsigned m_requestCount = 0;
    HALTools::TimerC m_timer;
    OBS::ObserverC m_timerObserver{[this] { Complete(); }};
};

} // namespace TPI
