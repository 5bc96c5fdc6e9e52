#include "applications/profilescan/measuring/CStepper.h"

#include "applications/profilescan/model/BlindZone.h"
#include "applications/profilescan/model/Rounding.h"
#include "platform/base/Angles.h"
#include "platform/base/Assertion.h"
#include "platform/base/Trace.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace QDXApplications
{

namespace
{

constexpr unsigned kTenths = 10;
/// As near as a stored sight holds a direction: a step that ends nearer the end would measure it twice.
constexpr double kEndWithinPartOfStep = 0.1;

bool standsOn(double reading, double sent)
{
    return std::abs(std::remainder(reading - sent, Math::kFullCircle)) < CStepper::kAimingTolerance;
}

} // namespace

CStepper::CStepper(const CTalVeroProfileSetupUser& setup, bool tilted, bool skipsBlindZone)
    : m_setup(setup),
      m_bTilted(tilted),
      m_skipsBlindZone(skipsBlindZone),
      m_step(setup.step()),
      m_currentAngle(Math::WrapAngle(setup.startAngle)),
      m_tiltedV(m_currentAngle)
{
}

void CStepper::init(const CTalVeroProfileSetupUser& setup, bool tilted, bool skipsBlindZone)
{
    *this = CStepper(setup, tilted, skipsBlindZone);
}

void CStepper::reinit(const CTalVeroProfileSetupUser& setup, bool tilted)
{
    const auto way = [](const CTalVeroProfileSetupUser& of)
    { return std::tuple(of.startAngle, of.endAngle, of.direction, of.stopAtEnd, of.stepMode, of.step()); };
    m_wayChanged = m_wayChanged || way(setup) != way(m_setup);
    m_setup = setup;
    m_step = setup.step();
    m_bTilted = tilted;
}

void CStepper::setEndAngle(double endAngle, bool stopAtEnd)
{
    m_setup.endAngle = endAngle;
    m_setup.stopAtEnd = stopAtEnd;
}

void CStepper::setCurrentAngle(double angle)
{
    m_finished = false;
    m_currentAngle = Math::WrapAngle(angle);
    skipBlindZone(m_currentAngle);
}

bool CStepper::startAt(double angle)
{
    const double stood = m_currentAngle;
    setCurrentAngle(angle);
    // The motors stop near the angle sent, not on it: from where they stopped, the scan would lose its steps.
    const bool onItsAngle = standsOn(m_currentAngle, stood);
    if (onItsAngle)
        m_currentAngle = stood;
    else if (standsOn(m_currentAngle, Math::WrapAngle(m_setup.startAngle)))
        m_currentAngle = Math::WrapAngle(m_setup.startAngle);
    if (!std::exchange(m_wayChanged, false) && onItsAngle)
        return false;
    m_steppedOnce = false;
    m_lastPointDue = false;
    m_previous.reset();
    return true;
}

void CStepper::setStepFraction(unsigned tenths)
{
    if (tenths < kTenths)
        m_step = tenths == 0 ? m_setup.step() : m_setup.step() * tenths / kTenths;
}

bool CStepper::step(double slopeDistance)
{
    const bool lastPointWasDue = std::exchange(m_lastPointDue, false);
    if (m_finished)
        return false;

    const double stepAngle = computeStepAngle(slopeDistance);
    const double remaining = remainingAngle();
    // A scan that was stopped on its way to the last point has just measured it. On a full circle that point is also
    // the first, with the whole range ahead of it.
    const bool closesCircle = lastPointWasDue && remaining > Math::kFullCircle - kRounding;
    if (m_setup.stopAtEnd && (std::abs(remaining) < kRounding || closesCircle))
    {
        m_finished = true;
        return false;
    }

    m_currentAngle = Math::WrapAngle(m_currentAngle + sense() * stepAngle);
    const double turned = stepAngle + skipBlindZone(m_currentAngle);
    if (m_setup.stopAtEnd && turned >= remaining - kEndWithinPartOfStep * std::abs(stepAngle) - kRounding)
    {
        m_finished = true;
        m_lastPointDue = true;
        m_currentAngle = Math::WrapAngle(m_setup.endAngle);
    }
    m_steppedOnce = true;
    return true;
}

double CStepper::sense() const
{
    return m_setup.direction == StepDirection::Increasing ? 1.0 : -1.0;
}

double CStepper::remainingAngle() const
{
    // An end on the start makes a full circle.
    const double range = Math::WrapAngle(sense() * (m_setup.endAngle - m_setup.startAngle) - kRounding) + kRounding;
    double travelled = Math::WrapAngle(sense() * (m_currentAngle - m_setup.startAngle) + kRounding) - kRounding;
    // Before the first step the telescope stands where the surveyor turned it. Inside the range it is that far on, so
    // that it never steps past the end. Outside, it has the whole range ahead only where its reading comes before the
    // start in the sense of the scan; from anywhere else it goes straight to the end.
    const bool readsBeforeStart = sense() * (m_currentAngle - Math::WrapAngle(m_setup.startAngle)) < 0.0;
    if (!m_steppedOnce && travelled > range + kRounding && readsBeforeStart)
        travelled -= Math::kFullCircle;
    return range - travelled;
}

void CStepper::goOnFrom(double angle, std::optional<Sight> before)
{
    // The sights were stored where the telescope read, which is near where the stepper sent it but not on it.
    if (!standsOn(angle, m_currentAngle))
        m_currentAngle = Math::WrapAngle(angle);
    const bool sameBefore = before && m_previous && standsOn(before->angle, m_previous->angle) &&
                            std::abs(before->distance - m_previous->distance) < kRounding;
    if (!sameBefore)
        m_previous = before;
}

double CStepper::stepAngleAt(double slopeDistance) const
{
    const double step = std::abs(m_step);
    if (m_setup.stepMode != StepMode::Distance || slopeDistance <= 0.0)
        return step;
    return 2.0 * std::asin(std::min(step / 2.0 / slopeDistance, 1.0));
}

double CStepper::computeStepAngle(double slopeDistance)
{
    if (m_setup.stepMode != StepMode::Distance || slopeDistance == 0.0)
        return m_step;

    const double spacing = std::abs(m_step);
    double turned = m_previous ? std::abs(std::remainder(m_currentAngle - m_previous->angle, Math::kFullCircle)) : 0.0;
    double previousDistance = m_previous ? m_previous->distance : 0.0;
    if (turned < kRounding)
    {
        // One point alone does not show how the rock runs: take it for a circle round the instrument.
        turned = 2.0 * std::asin(std::min(spacing / 2.0 / slopeDistance, 1.0));
        previousDistance = slopeDistance;
    }
    m_previous = Sight{m_currentAngle, slopeDistance};

    // The next point lies one spacing further along the line through the last two. Seen along the present beam, that
    // line runs outwards and sideways.
    const double outwards = slopeDistance - previousDistance * std::cos(turned);
    const double sideways = previousDistance * std::sin(turned);
    const double lean = std::atan2(sideways, outwards);
    const double angle = std::atan2(spacing * std::sin(lean), slopeDistance + spacing * std::cos(lean));
    // A spacing wider than the tunnel puts that line through the instrument; the scan must still move on.
    return std::copysign(angle < kRounding ? turned : angle, m_step);
}

double CStepper::skipBlindZone(double& angle) const
{
    if (!m_skipsBlindZone || !BlindZone::contains(angle))
        return 0.0;
    const double farSide = sense() * m_step > 0.0 ? BlindZone::kUpper : BlindZone::kLower;
    const double jump = sense() * (farSide - angle);
    angle = farSide;
    return jump;
}

void CStepper::setBaseHz(double hz, bool leftOfTheAxis)
{
    m_baseHz = hz;
    m_leftOfTheAxis = leftOfTheAxis;
}

void CStepper::calcTiltedDirection()
{
    // On a rising axis the crown of the plane leans backwards, which is a quarter turn on from the right.
    const double right = std::sin(m_currentAngle);
    const double back = std::cos(m_currentAngle) * std::sin(lean());
    const double up = std::cos(m_currentAngle) * std::cos(lean());
    m_tiltedHz = Math::WrapAngle(m_baseHz + std::atan2(back, right));
    m_tiltedV = std::atan2(std::hypot(right, back), up);

    if (m_currentAngle > Math::kHalfCircle)
    {
        m_tiltedHz = Math::WrapAngle(m_tiltedHz + Math::kHalfCircle);
        m_tiltedV = Math::WrapAngle(-m_tiltedV);
    }
    skipBlindZone(m_tiltedV);
}

double CStepper::angleInPlane(double hz, double v, double baseHz, double lean)
{
    // The plane holds the level line towards the base Hz and, leaning back by the lean, the line towards the crown. In
    // face II the horizontal part of the sight comes out negative, which turns it to where the telescope looks.
    const double right = std::sin(v) * std::cos(hz - baseHz);
    const double back = std::sin(v) * std::sin(hz - baseHz);
    const double crown = back * std::sin(lean) + std::cos(v) * std::cos(lean);
    return Math::WrapAngle(std::atan2(right, crown));
}

double CStepper::tiltedHz() const
{
    HALTools::Verify(m_bTilted, "m_bTilted");
    return m_tiltedHz;
}

double CStepper::tiltedV() const
{
    HALTools::Verify(m_bTilted, "m_bTilted");
    Utilities::TracePrintf("Current Angle: %.4f\n", GeoMath::ConvertAngleToGon(m_tiltedV));
    return m_tiltedV;
}

} // namespace QDXApplications
