#pragma once

#include "applications/profilescan/measuring/CParallelHelper.h"
#include "applications/profilescan/measuring/CStepper.h"
#include "applications/profilescan/measuring/TMeasState.h"

#include <limits>
#include <optional>
#include <utility>

namespace QDXApplications
{

class CTalVeroMeasControllerProfBase;
class CTalVeroModel;

/// Decides where a vertical or horizontal scan measures next, and when it is over. It first steps through the profile
/// at the station; after StartParallelMeas it repeats that profile's directions on parallels, and never steps again.
///
///     Init > Stopped > StartMeas > ApplyDirection ... DistanceSuccess > ApplyStep > ApplyDirection ... > Finished
class CTalVeroMeasState
{
public:
    /// Throws without a project.
    explicit CTalVeroMeasState(CTalVeroMeasControllerProfBase& owner);

    /// Enters the state and all that follow from it, until the scan halts or waits for the instrument. Where no series
    /// of parallels can start, StartParallelMeas changes nothing.
    void applyState(TMeasState::Type requested);

    bool isHalted() const { return isState(TMeasState::Stopped) || isState(TMeasState::Finished); }
    bool isState(TMeasState::Type state) const { return m_state == state; }
    bool isParallel() const { return m_parallel; }
    /// False when a start would measure one direction for ever.
    bool advances() const { return m_parallel || m_stepper.advances(); }

    void setStepFraction(int tenths) { m_stepper.setStepFraction(tenths); }
    /// The angle of the present step from a point at this distance, in radians.
    double stepAngleAt(double slopeDistance) const { return m_stepper.stepAngleAt(slopeDistance); }
    /// Takes range, interval and tolerance into the running series.
    void updateParallelSetup();

private:
    using State = TMeasState::Type;

    /// Gives the state that follows at once, if any.
    std::optional<State> enter(State state);
    void traceState() const;

    State init();
    void turnToStart();
    State startMeas();
    void applyDirection();
    void applyTiltedDirection();
    std::optional<State> onDistanceSuccess();

    State startParallels();
    bool startSeries();
    void beginParallel();
    State nextParallelDirection();
    State judgeParallelPoint();
    State correctAim();
    State onParallelFailed();
    State nextParallel();
    void fileProfile();

    CMainModel& mainModel() const;
    CTalVeroModel& scan() const;
    CTalVeroProfileSetupUser& profileSetup() const;
    const CTalVeroParallelSetupUser& parallelSetup() const;
    bool isHorizontal() const;
    /// Whether the profiles can be laid by the axis rather than by the telescope alone.
    bool followsAxis() const;
    /// The Hz of a horizontal scan, where the telescope points as face I reads it; the V of a vertical one, as the
    /// telescope reads it.
    double telescopeAngle() const;
    /// The telescope is still where a tilted scan left it, at a V that differs from the angle in the plane.
    bool isOnTiltedSight() const;
    /// The index in the measurement cache of the point that this direction of the telescope measured already: one
    /// nearer in space than a tenth of the finer of this scan's step and the step it was measured at (but never nearer
    /// than the telescope can be aimed), and nearer than half this scan's step and than `farthest` radians; the first
    /// such in the cache. It goes down a tree a few levels deep, a level more for every ten times or so as many points.
    std::optional<int> heldDirection(double hz, double v,
                                     double farthest = std::numeric_limits<double>::infinity()) const;
    /// Where the telescope will point at the stepper's angle, Hz and V; unknown in a tilted plane before its first
    /// sight.
    std::optional<std::pair<double, double>> stepperDirection();
    /// Takes the stored point at this index of the measurement cache as the one just measured.
    void goOnFrom(int index);
    /// Where a stored sight lies in the plane of the profile, as the stepper counts; unknown in a tilted plane before
    /// its first sight.
    std::optional<double> planeAngle(const CPointCacheMeasurement& sight) const;
    /// On to the next direction that the profile does not hold yet. False when the range has none left.
    bool stepToNewDirection();
    /// The cached direction that the parallel has come to, or null.
    const CPointCacheMeasurement* currentDirection() const;

    CTalVeroMeasControllerProfBase& m_owner;
    bool m_tilted;
    CStepper m_stepper;
    CParallelHelper m_parallelHelper;

    /// The plane in which the profile is stepped: laid where the telescope pointed as the scan began.
    struct Plane
    {
        /// As the telescope read it.
        double hz;
        /// The Hz reading points at the wall to the left of the axis, as it does in face II where face I reads the
        /// right wall.
        bool leftOfTheAxis;

        /// The Hz of the profile's right side, whichever wall the reading points at.
        double rightSideHz() const;
    };
    /// Lays the plane through the Hz the telescope reads.
    void layPlane(double hz);

    State m_state = TMeasState::Stopped;
    double m_lastDistance = 0.0;
    /// Once the profile has begun.
    std::optional<Plane> m_plane;

    bool m_parallel = false;
    int m_index = 0;
    int m_attempt = 1;
    /// The aim failed only because this parallel hides the point under the instrument; another may show it.
    bool m_aimInBlindZone = false;
    bool m_profileFiled = false;
};

} // namespace QDXApplications
