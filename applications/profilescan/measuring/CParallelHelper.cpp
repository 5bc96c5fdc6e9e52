/*
 * Turns a direction of the station's profile into the angles that hit the current parallel, and
 * checks the measured result against a tolerance. The absolute method computes the point, finds
 * its place on the axis, changes the stationing and aims back from the station; if any step fails,
 * the relative method works from the offset alone. m_hz and m_v hold the aim, m_located the point
 * last placed on the axis, and m_bAbsSuccess tells which method gave the aim. Call init first,
 * then aim, measure and check with isCurrentInTolerance; correctAngles relies on the point that
 * this check located.
 */
#include "applications/profilescan/measuring/CParallelHelper.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/geometry/Polar.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"
#include "applications/profilescan/model/BlindZone.h"
#include "business/util/StringHelper.h"
#include "calculations/geometry/Utilities.h"
#include "platform/base/Angles.h"
#include "platform/base/Trace.h"
#include "platform/instrument/SurveyMath.h"

#include <cmath>

namespace QDXApplications
{

using QDX::Calculations::ENHPoint;
using Utilities::TracePrintf;

bool CParallelHelper::init(const CTalVeroParallelSetupUser& setup, const BaseProfile& profile, bool absolute)
{
    const QDXApplicationsBusiness::ProjectHelper& project = *m_mainModel->getProjectHelper();
    // Parallels can be told apart by stationing only if the profile plane cuts the axis: vertical
    // profiles do, horizontal ones only in a shaft.
    const bool acrossTheAxis = isShaftHeading(project) || !profile.horizontal;

    m_profile = profile;
    if (!profile.tilted || !acrossTheAxis)
    {
        m_profile.tilted = false;
        m_profile.tilt = 0.0;
    }
    m_absolute = absolute && acrossTheAxis;
    m_bAbsSuccess = false;
    // The sign of the entry is dropped, since no deviation could ever be within a negative
    // tolerance.
    m_tolerance = std::abs(setup.tolerance);

    // With the relative method a setup in list mode goes on to the interval series below.
    if (m_absolute && setup.mode == ParallelMode::StationingList)
    {
        const std::string folder = QDXApplicationsBusiness::StringHelper::toUtf8(project.projectDirectory());
        return start(setup.begin, setup.end, readStationingList(folder, profile.stationing));
    }
    start(setup.begin, setup.end, setup.interval);
    return true;
}

void CParallelHelper::updateSettings(const CTalVeroParallelSetupUser& setup)
{
    // The profile, the method and the current aim stay as they are; the new tolerance counts from
    // the next check.
    m_tolerance = std::abs(setup.tolerance);
    updateRange(setup.begin, setup.end, setup.interval);
}

double CParallelHelper::currentDisplayStationing() const
{
    if (!m_absolute)
        return currentOffset();
    return m_mainModel->getProjectHelper()->tunnelmeterHelper().displayStngValue(parallelStationing());
}

bool CParallelHelper::isOutsideGap(double v)
{
    return !BlindZone::contains(v);
}

bool CParallelHelper::calcAnglesFor(const CPointCacheMeasurement& direction)
{
    calcAnglesWith(direction.hz, direction.v, direction.slopeDistance);
    return isOutsideGap(m_v);
}

void CParallelHelper::calcAnglesWith(double hz, double v, double slopeDistance)
{
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWith\n");
    // Cleared first, because the absolute path may fail before it assigns the flag and would then
    // keep the success of an earlier aim.
    m_bAbsSuccess = false;
    if (m_absolute)
    {
        TracePrintf("QDXApplications::CParallelHelper::calcAnglesWith ABSOLUT\n");
        calcAnglesWithAbsolute(hz, v, slopeDistance);
    }
    else
    {
        TracePrintf("QDXApplications::CParallelHelper::calcAnglesWith RELATIVE\n");
        calcAnglesWithRelative(hz, v, slopeDistance);
    }
}

void CParallelHelper::calcAnglesWithAbsolute(double hz, double v, double slopeDistance)
{
    // The calculation from the station needs the converted direction; aim converts the other way
    // before it stores m_hz.
    const double direction = ABL_Tps::ConvertHzBack(hz);
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute Traverse Points with=%.3f %.3f %.3f\n",
                direction, v, slopeDistance);

    ENHPoint point;
    if (calculatePointFromPolar(point, m_mainModel->getStationPoint(), direction, v, slopeDistance))
    {
        TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute AbsPoint=%.3f %.3f %.3f\n", point.east,
                    point.north, point.height);
        // The order is fixed: aimAtParallel starts from the m_located that locate has just filled.
        m_bAbsSuccess = locate(point) && aimAtParallel();
    }
    if (!m_bAbsSuccess)
    {
        TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute m_bAbsSuccess==false so "
                    "calcAnglesWithRelative\n");
        // Uses the direction as it came in, not the converted one.
        calcAnglesWithRelative(hz, v, slopeDistance);
    }
}

bool CParallelHelper::locate(const ENHPoint& point)
{
    CTalVeroModel::calculateTunnelPoint(m_mainModel->getProjectHelper()->talveroCalculatorHelper(), point, m_located);
    return m_located.isAxisValid();
}

/// The point located last keeps its place in the cross-section and moves along the axis.
bool CParallelHelper::aimAtParallel()
{
    QDX::Calculations::AxisPoint onParallel = m_located.axisPoint();
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute TP-Stng Before=%.3f\n",
                onParallel.stationing);
    // Offsets count against the stationing: with the profile at 100.0 and an offset of 2.0 the
    // target lies at 98.0.
    onParallel.stationing = parallelStationing();
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute TP-Stng After=%.3f\n", onParallel.stationing);
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute\n");

    ENHPoint target;
    if (!m_mainModel->getProjectHelper()->talveroCalculatorHelper().tryCalculateToAbsolute(onParallel, target))
        return false;
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute New AbsPoint=%.3f %.3f %.3f\n", target.east,
                target.north, target.height);
    if (!aim(m_mainModel->getStationPoint(), target))
        return false;
    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithAbsolute Angles (hz,v)=%.3f %.3f\n", m_hz, m_v);
    return true;
}

void CParallelHelper::calcAnglesWithRelative(double hz, double v, double slopeDistance)
{
    // The level part of the distance; V counts from the zenith, so the cosine gives the height.
    const double level = slopeDistance * std::sin(v);
    if (m_profile.horizontal)
    {
        TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithRelative - horizontal Hz=%.3f V=%.3f Dist=%.3f\n",
                    hz, v, slopeDistance);
        // Keeps the level position and replaces the height by the offset: 10 m out with an offset
        // of 2 m is aimed at 10 m out and 2 m up.
        HALTools::Verify(aim({}, {level * std::sin(hz), level * std::cos(hz), currentOffset()}), "false");
        return;
    }

    TracePrintf("QDXApplications::CParallelHelper::calcAnglesWithRelative - vertical Hz=%.3f V=%.3f Dist=%.3f\n", hz, v,
                slopeDistance);
    // A frame at the instrument whose north is backwards along the tunnel, and whose east is therefore to the left.
    const double fromBase = hz - m_profile.baseDirection;
    // At the base direction, 10 m level gives (-10, 0, 0), which is 10 m to the right. With no
    // tilt, an offset of 2 m makes the target (-10, 2, 0), 2 m back along the tunnel.
    const ENHPoint sighted(-level * std::cos(fromBase), level * std::sin(fromBase), slopeDistance * std::cos(v));
    // Turning by the tilt makes the profile plane upright, so the offset can simply replace north;
    // turning back restores the tilt.
    ENHPoint inPlane = QDX::Calculations::Utilities::rotateAroundEastXaxis(sighted, m_profile.tilt);
    inPlane.north = currentOffset();
    const ENHPoint target = QDX::Calculations::Utilities::rotateAroundEastXaxis(inPlane, -m_profile.tilt);
    // Aim gives a direction in the local frame. The quarter circle and the base direction turn it
    // into the instrument's Hz, wrapped because the sum can pass a full circle.
    if (HALTools::Verify(aim({}, target), "false"))
        m_hz = Math::WrapAngle(m_hz + Math::kQuarterCircle + m_profile.baseDirection);
}

bool CParallelHelper::aim(const ENHPoint& from, const ENHPoint& to)
{
    double direction = 0.0;
    double v = 0.0;
    double slopeDistance = 0.0;
    // On failure m_hz and m_v keep their earlier values, as they are written only after success.
    if (!calculatePolarFromStation(from, to, direction, v, slopeDistance))
        return false;
    m_hz = ABL_Tps::ConvertHz(direction);
    m_v = v;
    return true;
}

bool CParallelHelper::isCurrentInTolerance(double slopeDistance, const ENHPoint& measuredPoint)
{
    // An aim from the relative method is judged by the offset it was made for, not by stationing.
    if (!isAbsoluteSuccess())
        return std::abs(relativeOffset(slopeDistance) - currentOffset()) <= m_tolerance;

    // A point beyond the axis has no stationing, and must not be judged by that of the point before it.
    if (!locate(measuredPoint))
        return false;
    TracePrintf("MQDX::CParallelHelper::isCurrentInTolerance Original Stationing: %.3f\n", m_located.stationing());
    if (m_profile.tilted)
        TracePrintf("MQDX::CParallelHelper::isCurrentInTolerance Corrected: %.3f\n", m_located.stationing());
    // Same sign as in parallelStationing. With the profile at 100.0, a hit at 98.01 gives 1.99;
    // against an offset of 2.0 that is 0.01 off and passes a tolerance of 0.02.
    const double offset = m_profile.stationing - m_located.stationing();
    TracePrintf("MQDX::CParallelHelper::isCurrentInTolerance DParadist: %.3f\n", offset);
    return std::abs(offset - currentOffset()) <= m_tolerance;
}

double CParallelHelper::relativeOffset(double slopeDistance) const
{
    const double up = slopeDistance * std::cos(m_v);
    if (m_profile.horizontal)
        return up;
    // Measured along the aimed angles m_hz and m_v. With no tilt, 20 m level at 30 degrees past
    // the base direction is 10 m back; a tilt brings in the height as well.
    const double back = slopeDistance * std::sin(m_v) * std::sin(m_hz - m_profile.baseDirection);
    return back * std::cos(m_profile.tilt) - up * std::sin(m_profile.tilt);
}

bool CParallelHelper::correctAngles(double slopeDistance)
{
    // After a check by stationing, m_located is the point really hit, so the new aim starts from
    // there. If that point has no valid stationing, aimAtParallel is not called.
    m_bAbsSuccess = isAbsoluteSuccess() && m_located.isAxisValid() && aimAtParallel();
    // Starts over from the present aim and the measured distance. This may try the absolute method
    // again and set m_bAbsSuccess anew.
    if (!m_bAbsSuccess)
        calcAnglesWith(m_hz, m_v, slopeDistance);
    return isOutsideGap(m_v);
}

} // namespace QDXApplications
