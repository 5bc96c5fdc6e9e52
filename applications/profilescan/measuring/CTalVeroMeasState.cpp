#include "applications/profilescan/measuring/CTalVeroMeasState.h"

#include "applications/framework/geometry/Polar.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"
#include "applications/profilescan/measuring/CTalVeroMeasControllerProfBase.h"
#include "applications/profilescan/model/Rounding.h"
#include "platform/base/Trace.h"
#include "platform/instrument/SurveyMath.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace QDXApplications
{

using Utilities::TracePrintf;

namespace
{

constexpr int kCorrectedAttempts = 4;
constexpr int kBeforeFirstDirection = -1;
constexpr double kLevel = Math::kQuarterCircle;

} // namespace

CTalVeroMeasState::CTalVeroMeasState(CTalVeroMeasControllerProfBase& owner)
    : m_owner(owner),
      m_tilted(isTiltedTube(*owner.getProjectHelper())),
      m_stepper(profileSetup(), m_tilted, !isHorizontal()),
      m_parallelHelper(owner.getMainModel())
{
}

void CTalVeroMeasState::applyState(State requested)
{
    const bool wasHalted = isHalted();
    TracePrintf("QDXApplications::CTalVeroMeasState::applyState IN\n");
    for (std::optional<State> next = requested; next;)
    {
        TracePrintf("QDXApplications::CTalVeroMeasState::applyState Loop Begin\n");
        traceState();
        const State entered = *next;
        next = enter(entered);
        m_state = next.value_or(entered);
        TracePrintf("QDXApplications::CTalVeroMeasState::applyState Loop End\n");
        traceState();
    }
    TracePrintf("QDXApplications::CTalVeroMeasState::applyState Out of Loop\n");
    traceState();
    if (isHalted() != wasHalted)
        m_owner.onHaltedChanged();
    traceState();
    TracePrintf("QDXApplications::CTalVeroMeasState::applyState OUT\n");
}

void CTalVeroMeasState::traceState() const
{
    TracePrintf("MEAS_STATE --------------> %s \n", TMeasState::name(m_state));
}

std::optional<CTalVeroMeasState::State> CTalVeroMeasState::enter(State state)
{
    switch (state)
    {
    case TMeasState::Init:
        return init();
    case TMeasState::StartMeas:
    case TMeasState::ReStartMeas:
        return startMeas();
    case TMeasState::StartParallelMeas:
        return startParallels();
    case TMeasState::ParaFailed:
        return onParallelFailed();
    case TMeasState::ApplyStep:
        if (m_parallel)
            return nextParallelDirection();
        return stepToNewDirection() ? TMeasState::ApplyDirection : TMeasState::StepsFinished;
    case TMeasState::NextChild:
        return nextParallel();
    case TMeasState::SetupChange:
        m_stepper.reinit(profileSetup(), m_tilted);
        return TMeasState::Stopped;
    case TMeasState::ApplyDirection:
        applyDirection();
        return std::nullopt;
    case TMeasState::StartDistance:
        TracePrintf("Start Distance\n");
        m_owner.measDistance();
        return std::nullopt;
    case TMeasState::DistanceSuccess:
        return onDistanceSuccess();
    case TMeasState::DistanceFailure:
        TracePrintf("Distance Failure\n");
        return m_parallel ? TMeasState::ParaFailed : TMeasState::ApplyStep;
    case TMeasState::StepsFinished:
        m_owner.stopAll();
        m_owner.onStepsFinished();
        return TMeasState::Finished;
    case TMeasState::StopAll:
        m_owner.stopAll();
        return TMeasState::Stopped;
    default:
        return std::nullopt;
    }
}

CTalVeroMeasState::State CTalVeroMeasState::init()
{
    const CTunnelPoint& station = *mainModel().getStationTunnelPoint();
    profileSetup().tilt = m_tilted && station.isAxisValid() ? station.axisPart().longitudinalSlope : 0.0;
    mainModel().writePersistentData();
    m_stepper.init(profileSetup(), m_tilted, !isHorizontal());
    m_plane.reset();
    turnToStart();
    return TMeasState::Stopped;
}

void CTalVeroMeasState::turnToStart()
{
    // A scan without an end has no start either: it goes on from wherever the telescope is.
    std::optional<double> start;
    if (profileSetup().stopAtEnd)
        start = m_stepper.currentAngle();
    else
        m_stepper.setCurrentAngle(telescopeAngle());

    const std::optional<double> v = isHorizontal() ? kLevel : start;
    std::optional<double> hz;
    if (isHorizontal())
        hz = start;
    else if (followsAxis())
        hz = ABL_Tps::ConvertHz(mainModel().getStationTunnelPoint()->axisPart().azimuth + Math::kQuarterCircle);

    if (hz && v)
        m_owner.setBothangles(*hz, *v);
    else if (hz)
        m_owner.setHzangle(*hz);
    else if (v)
        m_owner.setVangle(*v);
}

CTalVeroMeasState::State CTalVeroMeasState::startMeas()
{
    // A finished series has no direction left to measure, but may have been extended since.
    if (m_parallel && isState(TMeasState::Finished))
        return TMeasState::NextChild;

    const double from = isOnTiltedSight() ? m_stepper.currentAngle() : telescopeAngle();
    m_stepper.setEndAngle(profileSetup().endAngle, profileSetup().stopAtEnd);
    if (m_parallel)
    {
        m_stepper.setCurrentAngle(from);
        return TMeasState::ApplyDirection;
    }
    // Where a scan goes depends on the telescope and the settings alone, not on what the panel scanned before: the
    // profile it holds only spares the directions measured already. A scan stopped and started again goes on.
    const TPI::MeasDataC telescope = m_owner.currentAngles();
    if (m_stepper.startAt(from))
    {
        m_lastDistance = 0.0;
        m_plane.reset();
    }
    if (!m_plane)
        layPlane(telescope.GetHz());
    // What counts is where the scan will aim, which out of the blind zone or in a tilted plane is not where the
    // telescope was turned.
    const auto [hz, v] = stepperDirection().value_or(std::pair(telescope.GetHz(), telescope.GetV()));
    const std::optional<int> held = heldDirection(hz, v);
    if (!held)
        return TMeasState::ApplyDirection;

    // The point is stored already: the scan goes on from it with what the profile does not hold yet.
    goOnFrom(*held);
    if (!stepToNewDirection())
    {
        m_owner.showDirectionHeldMessage();
        return TMeasState::StepsFinished;
    }
    return TMeasState::ApplyDirection;
}

bool CTalVeroMeasState::stepToNewDirection()
{
    for (double from = m_stepper.currentAngle(); m_stepper.step(m_lastDistance); from = m_stepper.currentAngle())
    {
        // A scan without an end goes round again over what it measured; one with an end passes over what it holds.
        if (!profileSetup().stopAtEnd)
            return true;
        // The step onto the end may be short: the point just measured is not the end unless nearer than half of it.
        // Nor is it the next where the telescope read it up to the aiming tolerance nearer than it was sent.
        const double stepped = std::abs(std::remainder(m_stepper.currentAngle() - from, Math::kFullCircle));
        const double farthest = std::max(std::min(stepped / 2.0, stepped - CStepper::kAimingTolerance), 0.0);
        const std::optional<std::pair<double, double>> direction = stepperDirection();
        const std::optional<int> held =
            direction ? heldDirection(direction->first, direction->second, farthest) : std::nullopt;
        if (!held)
            return true;
        goOnFrom(*held);
    }
    return false;
}

void CTalVeroMeasState::goOnFrom(int index)
{
    const CMeasCache& directions = scan().getMeasCache();
    const CPointCacheMeasurement& held = *directions.getDirection(index);
    m_lastDistance = held.slopeDistance;
    // Distance steps reckon the next point from the last two. Taken from the stored points, that comes to the next
    // stored point again, and not to a new one a little beside it; a step of an angle comes to it anyway.
    if (profileSetup().stepMode != StepMode::Distance)
        return;
    const std::optional<double> angle = planeAngle(held);
    if (!angle)
        return;
    std::optional<CStepper::Sight> before;
    if (index > 0)
    {
        const CPointCacheMeasurement& previous = *directions.getDirection(index - 1);
        if (const std::optional<double> previousAngle = planeAngle(previous))
            before = CStepper::Sight{*previousAngle, previous.slopeDistance};
    }
    m_stepper.goOnFrom(*angle, before);
}

std::optional<double> CTalVeroMeasState::planeAngle(const CPointCacheMeasurement& sight) const
{
    if (isHorizontal())
        return sight.hz;
    if (!m_tilted)
        return CStepper::angleInPlane(sight.hz, sight.v, m_owner.currentAngles().GetHz(), 0.0);
    if (!m_plane)
        return std::nullopt;
    return m_stepper.angleInTiltedPlane(sight.hz, sight.v);
}

double CTalVeroMeasState::Plane::rightSideHz() const
{
    return leftOfTheAxis ? Math::WrapAngle(hz - Math::kHalfCircle) : hz;
}

void CTalVeroMeasState::layPlane(double hz)
{
    // Which wall the Hz reading points at decides how the plane leans, not the face it was read in: beyond the zenith
    // a face I reading at the right wall's Hz reads as face II, and points at the left wall.
    const CTunnelPoint& station = *mainModel().getStationTunnelPoint();
    const bool leftOfTheAxis =
        station.isAxisValid() && std::sin(hz - ABL_Tps::ConvertHz(station.axisPart().azimuth)) < 0.0;
    m_plane = Plane{.hz = hz, .leftOfTheAxis = leftOfTheAxis};
    m_stepper.setBaseHz(hz, leftOfTheAxis);
}

std::optional<std::pair<double, double>> CTalVeroMeasState::stepperDirection()
{
    if (isHorizontal())
        return std::pair(m_stepper.currentAngle(), kLevel);
    if (m_tilted)
    {
        // The tilted plane is known from its first sight on.
        if (!m_plane)
            return std::nullopt;
        m_stepper.calcTiltedDirection();
        return std::pair(m_stepper.tiltedHz(), m_stepper.tiltedV());
    }
    // A vertical profile keeps the telescope's Hz.
    return std::pair(m_owner.currentAngles().GetHz(), m_stepper.currentAngle());
}

std::optional<int> CTalVeroMeasState::heldDirection(double hz, double v, double farthest) const
{
    // A re-scan asks at every step, so the cache finds the few stored sights near enough to matter without passing
    // over the others.
    return scan().getMeasCache().firstWithin(
        hz, v,
        [&](const CPointCacheMeasurement& held)
        { return std::min(held.heldWithin(m_stepper.stepAngleAt(held.slopeDistance)), farthest); });
}

void CTalVeroMeasState::applyDirection()
{
    if (m_parallel)
    {
        if (!isHorizontal())
            TracePrintf("ppoint > hz:%.3f v:%.3f\n", m_parallelHelper.getHz(), m_parallelHelper.getV());
        m_owner.positionAndMeasDistance(m_parallelHelper.getHz(), m_parallelHelper.getV());
    }
    else if (isHorizontal())
        m_owner.positionAndMeasDistance(m_stepper.currentAngle(), kLevel);
    else if (m_tilted)
        applyTiltedDirection();
    else
        m_owner.positionVangleAndMeasDistance(m_stepper.currentAngle());
}

void CTalVeroMeasState::applyTiltedDirection()
{
    m_stepper.calcTiltedDirection();
    m_owner.positionAndMeasDistance(m_stepper.tiltedHz(), m_stepper.tiltedV());
}

std::optional<CTalVeroMeasState::State> CTalVeroMeasState::onDistanceSuccess()
{
    TracePrintf("Distance Succes\n");
    const TPI::MeasDataC sight = m_owner.currentAngles();
    m_lastDistance = sight.GetSlopeDistance();
    m_owner.calcMeasuredPoint();
    if (m_parallel)
        return judgeParallelPoint();

    if (!m_owner.storePoint())
        return TMeasState::StopAll;
    return isHalted() ? std::nullopt : std::optional(TMeasState::ApplyStep);
}

CTalVeroMeasState::State CTalVeroMeasState::startParallels()
{
    if (!startSeries())
        return m_state;

    fileProfile();
    m_parallel = true;
    scan().setMeasurementStarted(true);

    CMeasCache& directions = scan().getMeasCache();
    if (!isHorizontal() && parallelSetup().bridgeGap)
        directions.bridgeGap(parallelSetup().gapSpacing, mainModel().getStationPoint());
    else
        directions.discardBridge();
    directions.resetDirections();

    beginParallel();
    TracePrintf("curdist:%.3f abs. station: %.3f (pplane: %.4f)\n", m_parallelHelper.currentOffset(),
                m_parallelHelper.currentDisplayStationing(), directions.getDirection(0)->hz);
    return TMeasState::ApplyStep;
}

bool CTalVeroMeasState::startSeries()
{
    CMeasCache& directions = scan().getMeasCache();
    if (!HALTools::Verify(directions.count() > 0, "pMeas"))
        return false;

    // The first cached direction may be a single point, aimed anywhere; it gives the plane only if nothing else does.
    if (!m_plane)
        layPlane(directions.getDirection(0)->hz);
    // The parallels are laid from the profile's right side, whichever wall or face the telescope read it at.
    const CParallelHelper::BaseProfile profile{.baseDirection = m_plane->rightSideHz(),
                                               .stationing = mainModel().getStationTunnelPoint()->stationing(),
                                               .horizontal = isHorizontal(),
                                               .tilted = m_tilted,
                                               .tilt = profileSetup().tilt};
    CParallelHelper series(&mainModel());
    if (!series.init(parallelSetup(), profile, followsAxis() && parallelSetup().isAbsoluteMode()))
        return false;
    m_parallelHelper = std::move(series);
    return true;
}

void CTalVeroMeasState::updateParallelSetup()
{
    m_parallelHelper.updateSettings(parallelSetup());
}

void CTalVeroMeasState::beginParallel()
{
    m_index = kBeforeFirstDirection;
    m_profileFiled = false;
    scan().setMeasNumber(scan().getMeasNumber() + 1);
    scan().setPointNumber(0);
    scan().getPointCache().clear();
    scan().getPointCache().setName(StringC::Format("%.3f", m_parallelHelper.currentDisplayStationing()));
}

CTalVeroMeasState::State CTalVeroMeasState::nextParallelDirection()
{
    m_attempt = 1;
    while (++m_index < scan().getMeasCache().count())
    {
        const CPointCacheMeasurement* direction = currentDirection();
        if (!direction || !direction->usable)
            continue;
        TracePrintf("original > hz:%.3f v:%.3f\n", direction->hz, direction->v);
        if (m_parallelHelper.calcAnglesFor(*direction))
            return TMeasState::ApplyDirection;
    }
    return TMeasState::NextChild;
}

CTalVeroMeasState::State CTalVeroMeasState::judgeParallelPoint()
{
    if (!m_parallelHelper.isCurrentInTolerance(m_lastDistance, toEnhPoint(m_owner.GetSurveyModel()->GetTargetPoint())))
        return correctAim();

    m_owner.showToleranceMessage();
    if (!m_owner.storePoint())
        return TMeasState::StopAll;
    if (const CPointCacheMeasurement* direction = currentDirection(); direction && parallelSetup().useMeasCache)
    {
        CPointCacheMeasurement corrected = *direction;
        corrected.slopeDistance = m_lastDistance;
        corrected.hz = m_parallelHelper.getHz();
        corrected.v = m_parallelHelper.getV();
        scan().getMeasCache().setDirection(m_index, corrected);
    }
    return TMeasState::ApplyStep;
}

CTalVeroMeasState::State CTalVeroMeasState::correctAim()
{
    if (m_attempt <= kCorrectedAttempts)
    {
        if (m_parallelHelper.correctAngles(m_lastDistance))
        {
            m_owner.showCorrectionMessage(m_attempt++);
            return TMeasState::ApplyDirection;
        }
        m_aimInBlindZone = true;
    }
    m_owner.showParallelFailedMessage();
    return TMeasState::ParaFailed;
}

CTalVeroMeasState::State CTalVeroMeasState::onParallelFailed()
{
    const bool worthKeeping = std::exchange(m_aimInBlindZone, false);
    if (const CPointCacheMeasurement* direction = currentDirection();
        direction && parallelSetup().useMeasCache && !worthKeeping)
    {
        CPointCacheMeasurement givenUp = *direction;
        givenUp.usable = false;
        scan().getMeasCache().setDirection(m_index, givenUp);
    }
    return TMeasState::ApplyStep;
}

CTalVeroMeasState::State CTalVeroMeasState::nextParallel()
{
    fileProfile();
    if (!m_parallelHelper.isLastParallel())
        m_parallelHelper.nextParallel();
    else if (m_parallelHelper.hasSecondSide())
    {
        m_parallelHelper.startSecondSide();
        scan().getMeasCache().resetDirections();
    }
    else
        return TMeasState::StepsFinished;

    beginParallel();
    TracePrintf("curdist:%.3f abs. station:%.3f\n", m_parallelHelper.currentOffset(),
                m_parallelHelper.currentDisplayStationing());
    return TMeasState::ApplyStep;
}

void CTalVeroMeasState::fileProfile()
{
    if (!std::exchange(m_profileFiled, true))
        scan().getProfileCache().add(scan().getPointCache());
}

CMainModel& CTalVeroMeasState::mainModel() const
{
    return *m_owner.getMainModel();
}

CTalVeroModel& CTalVeroMeasState::scan() const
{
    return *m_owner.getTalVeroModel();
}

CTalVeroProfileSetupUser& CTalVeroMeasState::profileSetup() const
{
    return scan().profileSetup(scan().getScanType());
}

const CTalVeroParallelSetupUser& CTalVeroMeasState::parallelSetup() const
{
    return scan().parallelSetup(scan().getScanType());
}

bool CTalVeroMeasState::isHorizontal() const
{
    return scan().getScanType() == ScanType::Horizontal;
}

bool CTalVeroMeasState::followsAxis() const
{
    return mainModel().getApplicationMode() == ApplicationMode::ProfileScanning &&
           mainModel().getStationTunnelPoint()->isAxisValid();
}

double CTalVeroMeasState::telescopeAngle() const
{
    const TPI::MeasDataC angles = m_owner.currentAngles();
    if (!isHorizontal())
        return angles.GetV();
    // A horizontal scan aims in face I.
    return angles.GetFace() == SDI::Face::Two ? Math::WrapAngle(angles.GetHz() - Math::kHalfCircle) : angles.GetHz();
}

bool CTalVeroMeasState::isOnTiltedSight() const
{
    // The motors stop near the angle sent, and near the zenith on either side of it.
    return m_tilted && !isHorizontal() && m_plane &&
           std::abs(std::remainder(telescopeAngle() - m_stepper.tiltedV(), Math::kFullCircle)) <
               CStepper::kAimingTolerance;
}

const CPointCacheMeasurement* CTalVeroMeasState::currentDirection() const
{
    const CMeasCache& directions = scan().getMeasCache();
    return m_index >= 0 && m_index < directions.count() ? directions.getDirection(m_index) : nullptr;
}

} // namespace QDXApplications
