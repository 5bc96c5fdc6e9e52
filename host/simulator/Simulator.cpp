#include "host/simulator/Simulator.h"

#include "platform/instrument/SurveyMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QDX::Host
{

using namespace std::chrono_literals;
using TPI::CircleReading;
using TPI::MeasError;

namespace
{

constexpr double kFieldOfView = GeoMath::ConvertAngleToRadians(1.5);
constexpr double kSearchHeadStart = 0.001;
constexpr double kShortestDistance = 0.5;
/// The mesh is coarser than the wall, so a prism that hangs on it may lie this far behind it along the sight.
constexpr double kPrismMount = 0.05;

constexpr auto kSettlingTime = 100ms;
constexpr auto kHalfTurnTime = 400ms;
constexpr auto kMeasuringTime = 200ms;

/// The angle between two lines of sight, whatever their faces.
double angleBetween(const CircleReading& a, const CircleReading& b)
{
    const double cosine = std::cos(a.v) * std::cos(b.v) + std::sin(a.v) * std::sin(b.v) * std::cos(a.hz - b.hz);
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

double shortestTurn(double from, double to)
{
    return std::abs(std::remainder(to - from, Math::kFullCircle));
}

/// An axis sent to where it reads, give or take the rounding of its conversions, is not moved.
constexpr double kStandingStill = 1e-9;

/// The motors stray apart from the beam, from the same seed: this stirs it into another sequence.
constexpr std::uint64_t kAimingStream = 0x9e3779b97f4a7c15;

} // namespace

Simulator::Simulator(Site site)
    : m_site(std::move(site)),
      m_info{.identification = "100001", .sensorData = {1, 0}, .systemText = "100001"},
      m_reading{0.0, Math::kQuarterCircle},
      m_random(m_site.noise.seed),
      m_aimingRandom(m_site.noise.seed ^ kAimingStream)
{
}

std::optional<CircleReading> Simulator::readingTo(const StringC& prismId) const
{
    const auto prism = std::ranges::find(m_site.prisms, prismId, &Prism::id);
    if (prism == m_site.prisms.end())
        return std::nullopt;
    return sightTo(*prism).reading;
}

void Simulator::byHand(const std::function<void()>& turn)
{
    const bool before = std::exchange(m_byHand, true);
    try
    {
        turn();
    }
    catch (...)
    {
        m_byHand = before;
        throw;
    }
    m_byHand = before;
}

void Simulator::failNextDistance(MeasError error, int passing)
{
    m_failures[m_distanceCount + passing] = error;
}

void Simulator::TurnTo(const CircleReading& reading)
{
    // The motors stop near the angle sent and the circles read where they stopped, but an axis that is not asked to
    // move stays where it is: a vertical scan keeps its Hz.
    m_reading = {aimed(m_reading.hz, reading.hz), aimed(m_reading.v, reading.v)};
}

void Simulator::TurnToNextPrism()
{
    // Noise leaves the prism just measured a hair to either side. That one comes last, a full round later.
    const auto sweep = [this](const Sight& sight)
    { return Math::WrapAngle(sight.reading.hz - m_reading.hz - kSearchHeadStart); };

    const std::vector<Sight> sights = visiblePrisms();
    const auto next = std::ranges::min_element(sights, {}, sweep);
    if (next != sights.end())
        TurnTo(next->reading);
}

std::variant<double, MeasError> Simulator::MeasureDistance(TPI::EdmType type)
{
    if (const auto failure = m_failures.extract(m_distanceCount++))
        return failure.mapped();
    return type == TPI::EdmType::Reflectorless ? measureToRock() : measureToPrism();
}

std::chrono::milliseconds Simulator::GetTurningTime(const CircleReading& target) const
{
    const double turn = std::max(shortestTurn(m_reading.hz, target.hz), shortestTurn(m_reading.v, target.v));
    return kSettlingTime + std::chrono::round<std::chrono::milliseconds>(kHalfTurnTime * (turn / Math::kHalfCircle));
}

std::chrono::milliseconds Simulator::GetMeasuringTime() const
{
    return kMeasuringTime;
}

Simulator::Sight Simulator::sightTo(const Prism& prism) const
{
    TPI::MeasDataC sight;
    Math::PolarFromPoints(sight, SDI::PointC(m_site.position), SDI::PointC(prism.coordinate));
    if (m_reading.v > Math::kHalfCircle)
        sight = Math::OtherFace(sight);
    return {{Math::WrapAngle(sight.GetHz() - m_site.orientation), sight.GetV()}, sight.GetSlopeDistance()};
}

std::vector<Simulator::Sight> Simulator::visiblePrisms() const
{
    std::vector<Sight> sights;
    for (const Prism& prism : m_site.prisms)
    {
        const Sight sight = sightTo(prism);
        const std::optional<double> rock = rockDistance(sight.reading);
        if (sight.distance > 0.0 && (!rock || *rock > sight.distance - kPrismMount))
            sights.push_back(sight);
    }
    return sights;
}

std::optional<double> Simulator::rockDistance(const CircleReading& reading) const
{
    return m_site.rock.distanceAlong(m_site.position, reading.hz + m_site.orientation, reading.v);
}

std::variant<double, MeasError> Simulator::measureToRock()
{
    // The noise goes into the beam and not into the circles, or a scan that keeps its Hz would wander off.
    const std::optional<double> distance = rockDistance(withNoise(m_reading));
    if (!distance)
        return MeasError::NoTarget;
    if (*distance < kShortestDistance)
        return MeasError::TooShort;
    return withNoise(*distance);
}

std::variant<double, MeasError> Simulator::measureToPrism()
{
    const auto offAxis = [this](const Sight& sight) { return angleBetween(sight.reading, m_reading); };

    const std::vector<Sight> sights = visiblePrisms();
    const auto nearest = std::ranges::min_element(sights, {}, offAxis);
    if (nearest == sights.end() || offAxis(*nearest) > kFieldOfView)
        return MeasError::NoTarget;
    // Aiming at a prism finds its centre to within the noise of the circles, whatever the motors do.
    const CircleReading centre = withNoise(nearest->reading);
    m_reading = {Math::WrapAngle(centre.hz), Math::WrapAngle(centre.v)};
    return withNoise(nearest->distance);
}

CircleReading Simulator::withNoise(const CircleReading& reading)
{
    return {reading.hz + m_site.noise.angle * m_unitNoise(m_random),
            reading.v + m_site.noise.angle * m_unitNoise(m_random)};
}

double Simulator::aimed(double from, double to)
{
    if (shortestTurn(from, to) < kStandingStill)
        return from;
    if (m_byHand)
        return Math::WrapAngle(to);
    return Math::WrapAngle(to + m_site.noise.aiming * m_unitAimingNoise(m_aimingRandom));
}

double Simulator::withNoise(double distance)
{
    return distance + m_site.noise.distance * m_unitNoise(m_random);
}

} // namespace QDX::Host
