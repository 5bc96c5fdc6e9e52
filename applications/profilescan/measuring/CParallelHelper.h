#pragma once

#include "applications/framework/geometry/CTunnelPoint.h"
#include "applications/profilescan/measuring/CParallelSeries.h"
#include "applications/profilescan/model/CPointCacheMeasurement.h"
#include "applications/profilescan/model/CTalVeroParallelSetupUser.h"

namespace QDXApplications
{

class CMainModel;

/// Aims a direction of the station's own profile at the current parallel of a series, and judges where it hit.
/// Radians and metres.
///
/// The absolute method moves the point along the axis. The relative one moves it at right angles to the profile plane;
/// it needs no axis, and stands in wherever the absolute one fails.
class CParallelHelper : public CParallelSeries
{
public:
    /// The profile through the station, to which the parallels are laid.
    struct BaseProfile
    {
        double baseDirection = 0.0; ///< The Hz of a vertical profile's right side.
        double stationing = 0.0;
        bool horizontal = false;
        bool tilted = false;
        double tilt = 0.0;
    };

    explicit CParallelHelper(CMainModel* mainModel) : m_mainModel(mainModel) {}

    /// Starts a series; false when it has no parallel. Only the absolute method follows the stationing list, and a
    /// horizontal profile can use that method only in a shaft.
    bool init(const CTalVeroParallelSetupUser& setup, const BaseProfile& profile, bool absolute);
    /// Takes the range, interval and tolerance into the running series.
    void updateSettings(const CTalVeroParallelSetupUser& setup);

    /// The parallel's stationing as the surveyor sees it; with the relative method, its offset.
    double currentDisplayStationing() const;

    void calcAnglesWith(double hz, double v, double slopeDistance);
    /// False when the telescope cannot look there.
    bool calcAnglesFor(const CPointCacheMeasurement& direction);
    /// Aims again after isCurrentInTolerance said no. False when the telescope cannot look there.
    bool correctAngles(double slopeDistance);
    bool isCurrentInTolerance(double slopeDistance, const QDX::Calculations::ENHPoint& measuredPoint);

    /// In face I.
    double getHz() const { return m_hz; }
    double getV() const { return m_v; }
    /// The angles come from the absolute method.
    bool isAbsoluteSuccess() const { return m_absolute && m_bAbsSuccess; }
    static bool isOutsideGap(double v);

private:
    double parallelStationing() const { return m_profile.stationing - currentOffset(); }
    void calcAnglesWithAbsolute(double hz, double v, double slopeDistance);
    void calcAnglesWithRelative(double hz, double v, double slopeDistance);
    bool locate(const QDX::Calculations::ENHPoint& point);
    bool aimAtParallel();
    bool aim(const QDX::Calculations::ENHPoint& from, const QDX::Calculations::ENHPoint& to);
    double relativeOffset(double slopeDistance) const;

    CMainModel* m_mainModel;
    BaseProfile m_profile;
    double m_tolerance = 0.0;
    bool m_absolute = false;
    bool m_bAbsSuccess = false;
    double m_hz = 0.0;
    double m_v = 0.0;
    CTunnelPoint m_located;
};

} // namespace QDXApplications
