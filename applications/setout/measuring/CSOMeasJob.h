#pragma once

#include "applications/framework/StandaloneJobType.h"
#include "applications/framework/geometry/CTunnelPoint.h"
#include "business/calculators/SetoutCalculatorHelper.h"
#include "business/util/SetoutJobConfig.h"

#include <memory>

namespace QDXApplications
{

class CMainModel;
class CSetoutModel;

/// One setting-out job while it is measured: the design point, the last measured point and what lies between them.
///
/// A job holds two design values fast. Nobody knows beforehand where the rock is, so the third is taken from each
/// measurement, until the beam meets the rock at the two. Metres and radians; differences are design minus measured.
/// For a job on a line, "axis" means that line.
class CSOMeasJob
{
public:
    using ENHPoint = QDX::Calculations::ENHPoint;

    enum class Step
    {
        Onward = 0, ///< In the direction of the last step; forward at first
        Forward = 1,
        Backward = 2
    };

    /// Takes the job data of the setting-out model, the station and the current stage. Throws without a project.
    bool init(CMainModel* model);
    bool isInitialized() const { return m_initialized; }

    CSetoutModel& getSetoutModel() const;
    StandaloneJobType getStandaloneJobType() const;
    const QDXApplicationsBusiness::CSetoutJobConfig& getJobConfig() const;
    double getPrismHeight() const;

    /// Whether the job is a series of points.
    bool hasIntervals() const { return m_hasIntervals; }
    bool isAutoAdvance() const;
    bool isWithoutAxis() const;
    /// As it is shown and logged: in the stationing mode, but a length along the line as it is.
    double displayStationing(double stationing) const;

    /// Of a job in terms of the axis or the line, as calculateTarget placed it last.
    ENHPoint getDesignPoint() const { return m_designPoint; }
    const CTunnelPoint& getDesignTunnelPoint() const { return m_designTunnelPoint; }
    double getLineOffset1() const { return m_lineOffset1; }
    double getLineOffset2() const { return m_lineOffset2; }

    bool isMeasured() const { return m_measured; }
    /// Whether the last measured point is in the log already. A new measurement is not.
    bool isLogged() const { return m_logged; }
    void setLogged() { m_logged = true; }
    /// Whether the measured tunnel point's numbers are those of the measured point. Outlasts resetResults.
    bool wasMeasuredOnAxis() const { return m_measuredOnAxis; }
    ENHPoint getMeasuredPoint() const { return m_measuredPoint; }
    const CTunnelPoint& getMeasuredTunnelPoint() const { return m_measuredTunnelPoint; }
    bool isMeasuredAxisValid() const { return m_measuredTunnelPoint.isAxisValid(); }

    /// All three for a job by east and north, the height for one by stationing and height, else zeros.
    ENHPoint getPointDifference() const { return m_pointDifference; }
    const CTunnelPoint& getDifferenceTunnelPoint() const { return m_differenceTunnelPoint; }
    bool isDifferenceAxisValid() const { return m_differenceTunnelPoint.isAxisValid(); }

    /// False when the axis does not pass the point.
    bool setMeasuredPoint(const ENHPoint& point);
    /// The last measurement no longer says anything about the design point. Its numbers stay.
    void resetResults();
    /// False without results.
    bool isInTolerance() const;

    void resetIterations() { m_iterationCount = 0; }
    int getIterationCount() const { return m_iterationCount; }
    bool canIterate() const;
    /// The design's free value becomes the measured one.
    void iterate();

    void updateStationPoint();
    /// Where to aim for the design point. False when it lies beyond the axis, or at the station.
    bool calculateTarget(double& hz, double& v, double& slopeDistance);
    /// Moves the design by the job's intervals. False for a job by east and north, which knows no series.
    bool moveToNextPoint(Step step);

    /// Seconds until the automatic step.
    int restartWaitCountdown();
    void decrementWaitCountdown();
    int getWaitCountdown() const { return m_waitCountdown; }

private:
    /// From one point of a series to the next.
    struct Intervals
    {
        double stationing = 0.0;
        double offset1 = 0.0;
        double offset2 = 0.0;
        double height = 0.0;
    };

    Intervals intervals() const;
    void initDesign();
    void initStandaloneHelper();
    const QDXApplicationsBusiness::SetoutCalculatorHelper& standaloneHelper() const;

    bool compareWithDesign();
    bool compareOnAxis();
    void compareOnLine();
    void setMeasuredAxisPoint(const QDX::Calculations::AxisPoint& measured);
    bool placeDesignPoint();
    /// By an interval as the surveyor sees the stationing.
    double stepStationing(double stationing, double step) const;

    bool m_forward = true;
    bool m_initialized = false;
    bool m_hasIntervals = false;
    ENHPoint m_designPoint;
    ENHPoint m_measuredPoint;
    ENHPoint m_pointDifference;
    CTunnelPoint m_designTunnelPoint;
    CTunnelPoint m_measuredTunnelPoint;
    CTunnelPoint m_differenceTunnelPoint;
    CAxisPoint m_lineStart;
    CAxisPoint m_lineEnd;
    double m_lineOffset1 = 0.0;
    double m_lineOffset2 = 0.0;
    int m_iterationCount = -1;
    int m_waitCountdown = 0;
    bool m_measured = false;
    bool m_logged = false;
    bool m_measuredOnAxis = false;
    bool m_hasResults = false;
    CMainModel* m_pModel = nullptr;
    ENHPoint m_stationPoint;
    std::unique_ptr<QDXApplicationsBusiness::SetoutCalculatorHelper> m_standaloneHelper;
};

} // namespace QDXApplications
