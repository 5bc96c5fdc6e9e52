#pragma once

#include "applications/profilescan/model/CTalVeroProfileSetupUser.h"
#include "platform/base/Angles.h"

#include <optional>

namespace QDXApplications
{

/// Gives the telescope's next angle in a profile: the zenith angle of a vertical one, the direction of a horizontal
/// one. Radians and metres.
class CStepper
{
public:
    /// How far the circles may read from an angle sent while the telescope still stands on it: the motors of a total
    /// station stop within a few tenths of a mgon of where they were sent, and this is many times that.
    static constexpr double kAimingTolerance = GeoMath::ConvertAngleToRadians(0.005);

    /// In a tilted profile the angle is counted in the plane that leans by the setup's tilt.
    CStepper(const CTalVeroProfileSetupUser& setup, bool tilted, bool skipsBlindZone);

    /// Begins anew at the setup's start angle.
    void init(const CTalVeroProfileSetupUser& setup, bool tilted, bool skipsBlindZone);
    /// Goes on from the current angle with other settings. Where they take another way through the profile, the next
    /// start begins anew, as on a new panel, wherever the telescope stands.
    void reinit(const CTalVeroProfileSetupUser& setup, bool tilted);
    void setEndAngle(double endAngle, bool stopAtEnd);

    /// Within [0, 2 pi).
    double currentAngle() const { return m_currentAngle; }
    /// Lets a finished stepper go on. An angle in the blind zone is moved out of it.
    void setCurrentAngle(double angle);
    /// Begins a scan where the telescope stands. At the stepper's own angle, as the circles read it within the aiming
    /// tolerance and on the way it was on, the scan goes on as if it had never stopped: from the angle it sent, to its
    /// end and no further, in distance steps from the last two points. Anywhere else, or after new settings that take
    /// another way, it begins as on a new panel, whatever was stepped before, and true: within a step before the start
    /// it has the whole range ahead of it, but from farther before it measures one further point and then goes to the
    /// end (160, 155, then 250 gon for the default range from 150 to 250 gon, decreasing). A telescope that reads
    /// within the aiming tolerance of where it was sent, or of the start, begins there.
    bool startAt(double angle);

    /// Steps by 1 to 9 tenths of the setup's step, or by all of it for 0. Other values change nothing.
    void setStepFraction(unsigned tenths);
    double currentStep() const { return m_step; }
    /// The angle of one step from a point at this distance: the step itself, or in distance steps the angle that the
    /// spacing spans there. Where the distance is unknown, the setting itself, as `step` takes it.
    double stepAngleAt(double slopeDistance) const;
    /// False when the setup's step is zero.
    bool advances() const { return m_setup.advances(); }

    /// Moves to the next point, given the distance to the current one (0 when unknown). The step that reaches or passes
    /// the end angle, or comes within a tenth of the step of it, as near as a stored sight holds a direction, lands on
    /// it, so that it is measured once; after that the result is false.
    bool step(double slopeDistance);

    /// The direction of the tilted plane's level line, as the telescope read it where the plane was laid.
    double baseHz() const { return m_baseHz; }
    /// Where the base Hz points at the wall left of the axis, as a face II reading of the right wall does, the angles
    /// go round the other way in space and the crown leans back from that side: the plane leans with the axis
    /// whichever wall or face it was laid from.
    void setBaseHz(double hz, bool leftOfTheAxis);

    /// Works out the instrument's angles for the current angle in the tilted plane.
    void calcTiltedDirection();
    double tiltedHz() const;
    double tiltedV() const;
    /// Where a sight, read in either face, lies in the tilted plane as the current angle counts: the reverse of
    /// calcTiltedDirection.
    double angleInTiltedPlane(double hz, double v) const { return angleInPlane(hz, v, m_baseHz, lean()); }
    /// The same in any plane through the instrument whose level line runs towards `baseHz` and whose crown leans back
    /// from it by `lean` radians, clockwise seen from above.
    static double angleInPlane(double hz, double v, double baseHz, double lean);

    struct Sight
    {
        double angle;
        double distance;
    };
    /// Goes on from a point measured before as if it had just been: at its angle, and in distance steps after the sight
    /// that came before it, if any. Finished or not stays as it is. A sight within the aiming tolerance of one the
    /// stepper sent the telescope to is that one, and the stepper keeps the angle it sent.
    void goOnFrom(double angle, std::optional<Sight> before);

private:
    /// 1 when the angles increase, -1 when they decrease.
    double sense() const;
    /// How far the crown leans back from the side that the base Hz points at.
    double lean() const { return m_leftOfTheAxis ? -m_setup.tilt : m_setup.tilt; }
    double remainingAngle() const;
    double computeStepAngle(double slopeDistance);
    /// Moves the angle on to the far side of the blind zone, and returns by how much, with the sign of the step.
    double skipBlindZone(double& angle) const;

    CTalVeroProfileSetupUser m_setup;
    bool m_bTilted;
    bool m_skipsBlindZone;
    double m_step;
    double m_currentAngle;
    double m_baseHz = 0.0;
    bool m_leftOfTheAxis = false;
    double m_tiltedHz = 0.0;
    double m_tiltedV;
    bool m_finished = false;
    bool m_lastPointDue = false; ///< From the step onto the end angle until the next, whatever stop lies between.
    bool m_steppedOnce = false;
    /// New settings take another way through the profile since the last start: the next begins anew wherever it is.
    bool m_wayChanged = false;
    std::optional<Sight> m_previous;
};

} // namespace QDXApplications
