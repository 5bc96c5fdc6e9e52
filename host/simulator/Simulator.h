#pragma once

#include "host/simulator/Site.h"
#include "platform/instrument/Instrument.h"

#include <functional>
#include <map>
#include <random>

namespace QDX::Host
{

/// A total station in a rock surface. It starts level, at the circle's zero. To put it to work:
///
///     Simulator simulator(readSite(site));
///     ABL::DatabaseManagerC jobs(state / "jobs", simulator.site().controlPoints);
///     TpsFacade instrument(simulator);
class Simulator : public TPI::InstrumentI
{
public:
    explicit Simulator(Site site);

    /// A test may move prisms or take the noise away at any time; only the seed is read once.
    Site& site() { return m_site; }
    /// A test may make it another model.
    TPI::InstrumentInfo& info() { return m_info; }

    /// For TpsFacade::TurnByHand: towards that prism, seen or not, in the present face. Nothing for an unknown id.
    std::optional<TPI::CircleReading> readingTo(const StringC& prismId) const;

    /// Runs a turn that the surveyor makes by hand, as `aim` in a script does: the telescope stops where it was
    /// asked to, as its circles read, and the motors' error stays out of it.
    void byHand(const std::function<void()>& turn);

    /// For tests: lets so many distances pass and fails the next, once. Several failures may be waiting.
    void failNextDistance(TPI::MeasError error = TPI::MeasError::NoTarget, int passing = 0);

    const TPI::InstrumentInfo& GetInfo() const override { return m_info; }
    TPI::CircleReading GetReading() const override { return m_reading; }
    /// Each axis sent elsewhere stops within the aiming noise of the angle sent, and reads where it stopped; one sent
    /// where it reads stays.
    void TurnTo(const TPI::CircleReading& reading) override;
    void TurnToNextPrism() override;
    /// Reflectorless, to the nearest rock: NoTarget without any, TooShort under 0.5 m. With a prism, to the visible
    /// one nearest to the line of sight within 1.5 gon, else NoTarget.
    std::variant<double, TPI::MeasError> MeasureDistance(TPI::EdmType type) override;
    std::chrono::milliseconds GetTurningTime(const TPI::CircleReading& target) const override;
    std::chrono::milliseconds GetMeasuringTime() const override;
    void SetLaserPointer(bool on) override { m_laserPointerOn = on; }
    bool IsLaserPointerOn() const override { return m_laserPointerOn; }

private:
    struct Sight
    {
        TPI::CircleReading reading;
        double distance = 0.0;
    };

    Sight sightTo(const Prism& prism) const;
    std::vector<Sight> visiblePrisms() const;
    std::optional<double> rockDistance(const TPI::CircleReading& reading) const;
    std::variant<double, TPI::MeasError> measureToRock();
    std::variant<double, TPI::MeasError> measureToPrism();
    TPI::CircleReading withNoise(const TPI::CircleReading& reading);
    double withNoise(double distance);
    /// Where an axis that reads `from` stops when sent to `to`.
    double aimed(double from, double to);

    Site m_site;
    TPI::InstrumentInfo m_info;
    TPI::CircleReading m_reading;
    bool m_laserPointerOn = false;
    bool m_byHand = false;
    std::mt19937_64 m_random;
    std::normal_distribution<double> m_unitNoise;
    /// Apart from the beam's: a normal distribution keeps half of each pair it draws for the next call.
    std::mt19937_64 m_aimingRandom;
    std::normal_distribution<double> m_unitAimingNoise;
    int m_distanceCount = 0;
    std::map<int, TPI::MeasError> m_failures;
};

} // namespace QDX::Host
