/*
 * Holds the design of one setting-out job, the last measurement and the difference between them,
 * in grid terms and in terms of the axis or line. init copies the design from the model;
 * setMeasuredPoint then compares, isInTolerance judges the two fixed values, iterate takes over
 * the free one and calculateTarget turns the changed design into angles for the next aim. The job
 * type is read from the model at each use, but the design and the calculation mode are taken at
 * init, so a change of type needs a new init.
 */
#include "applications/setout/measuring/CSOMeasJob.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/geometry/Polar.h"
#include "applications/framework/geometry/ReferenceLine.h"
#include "applications/setout/CSetoutModel.h"
#include "platform/base/Assertion.h"
#include "platform/instrument/SurveyMath.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;
using QDX::Calculations::AxisPoint;
using JobType = StandaloneJobType;

namespace
{

/// An interval up to this is none.
constexpr double kNoInterval = 0.0001;

} // namespace

// The model pointer comes first, because the steps below read their data through it. The flag is
// set last, so a first init that throws leaves the job uninitialised.
bool CSOMeasJob::init(CMainModel* model)
{
    if (!HALTools::Verify(model, "pModel"))
        return false;
    m_pModel = model;
    updateStationPoint();
    resetIterations();

    const Intervals step = intervals();
    // The sign does not matter: an interval of -0.5 makes a series, one of 0.00005 does not.
    m_hasIntervals = std::ranges::any_of(std::array{step.stationing, step.offset1, step.offset2, step.height},
                                         [](double interval) { return std::abs(interval) > kNoInterval; });
    initDesign();
    resetResults();
    initStandaloneHelper();
    m_initialized = true;
    return true;
}

// Fills in only values that the job type holds fast. The free value keeps an interval of 0, so a
// step leaves it alone, and a job by east and north gets zeros throughout.
CSOMeasJob::Intervals CSOMeasJob::intervals() const
{
    const CSetoutModel& data = getSetoutModel();
    switch (getStandaloneJobType())
    {
    case JobType::StationingAndOffset2:
        return {.stationing = data.getStationingInterval(), .offset2 = data.getAxisOffset2Interval()};
    case JobType::StationingAndHeight:
        return {.stationing = data.getStationingInterval(), .height = data.getHeightInterval()};
    case JobType::StationingAndOffset1:
        return {.stationing = data.getStationingInterval(), .offset1 = data.getAxisOffset1Interval()};
    case JobType::AxisOffsets:
        return {.offset1 = data.getAxisOffset1Interval(), .offset2 = data.getAxisOffset2Interval()};
    case JobType::LineOffsets:
        return {.offset1 = data.getLineInterval1(), .offset2 = data.getLineInterval2()};
    default:
        return {};
    }
}

void CSOMeasJob::initDesign()
{
    const CSetoutModel& data = getSetoutModel();
    m_lineOffset1 = data.getLineOffset1();
    m_lineOffset2 = data.getLineOffset2();
    // This is the whole design for a job by east and north. With stationing and height only its
    // height counts, and placeDesignPoint replaces the rest.
    m_designPoint = data.getPoint1();
    if (getStandaloneJobType() != JobType::LineOffsets)
    {
        m_designTunnelPoint.setAxisPoint(
            {data.getDesignStationing(), data.getDesignAxisOffset1(), data.getDesignAxisOffset2()});
        return;
    }

    // The line gets a stationing of its own, ending at its length: from (0, 0, 0) to (3, 4, 0) it
    // ends at 5. The design begins at 0.0 along it, a first guess that iterate replaces.
    m_lineStart.setGridPoint(data.getPoint1());
    m_lineEnd.setGridPoint(data.getPoint2());
    m_lineEnd.stationing = (data.getPoint1() - data.getPoint2()).length();
    m_designTunnelPoint.setAxisPoint({0.0, m_lineOffset1, m_lineOffset2});
}

void CSOMeasJob::initStandaloneHelper()
{
    const std::shared_ptr<ConstructionStage> stage = m_pModel->getProjectHelper()->currentConstructionStage();
    // In a tilted section the stationing would change with the height that is put in afterwards.
    const AxisCalculationMode mode = getStandaloneJobType() == JobType::StationingAndHeight
                                         ? AxisCalculationMode::AlwaysVertical
                                         : stage->calculationMode();
    m_standaloneHelper = std::make_unique<SetoutCalculatorHelper>(stage, mode);
}

const SetoutCalculatorHelper& CSOMeasJob::standaloneHelper() const
{
    // The helper is empty until init has built it, so a calculation that comes too early ends in
    // an exception and not in a null access.
    if (!m_standaloneHelper)
        throw std::runtime_error("standalone helper not set");
    return *m_standaloneHelper;
}

CSetoutModel& CSOMeasJob::getSetoutModel() const
{
    // The getters for job type, configuration and prism height pass through here, so before init
    // they throw as well.
    if (!HALTools::Verify(m_pModel, "m_pModel"))
        throw std::runtime_error("job not initialised");
    return *m_pModel->getSetoutModel();
}

StandaloneJobType CSOMeasJob::getStandaloneJobType() const
{
    return getSetoutModel().getStandaloneJobType();
}

const CSetoutJobConfig& CSOMeasJob::getJobConfig() const
{
    return getSetoutModel().getJobConfig();
}

double CSOMeasJob::getPrismHeight() const
{
    return getSetoutModel().getPrismHeight();
}

bool CSOMeasJob::isAutoAdvance() const
{
    return m_hasIntervals && getJobConfig().getOperationMode() == QDXApplicationsData::TOperationMode::Automatic;
}

bool CSOMeasJob::isWithoutAxis() const
{
    // Qualified, because the plain name would find this method, which takes no argument, and not
    // the free function.
    return QDXApplications::isWithoutAxis(getStandaloneJobType());
}

double CSOMeasJob::displayStationing(double stationing) const
{
    return isWithoutAxis() ? stationing
                           : m_pModel->getProjectHelper()->tunnelmeterHelper().displayStngValue(stationing);
}

bool CSOMeasJob::setMeasuredPoint(const ENHPoint& point)
{
    // Set before the comparison and whatever its outcome, so a point that the axis does not pass
    // still counts as measured and can be logged.
    m_measured = true;
    m_logged = false;
    resetResults();
    m_measuredPoint = point;
    m_hasResults = compareWithDesign();
    // Kept as a separate flag because moving to the next point resets the tunnel point, while the
    // measurement can still be logged afterwards.
    m_measuredOnAxis = isMeasuredAxisValid();
    return m_hasResults;
}

bool CSOMeasJob::compareWithDesign()
{
    switch (getStandaloneJobType())
    {
    case JobType::StationingAndOffset2:
    case JobType::StationingAndHeight:
    case JobType::StationingAndOffset1:
    case JobType::AxisOffsets:
        return compareOnAxis();
    case JobType::EastAndNorth:
        // A positive difference points to larger coordinates: design east 100.00 and measured
        // 99.97 give 0.03.
        m_pointDifference = m_designPoint - m_measuredPoint;
        return true;
    case JobType::LineOffsets:
        compareOnLine();
        return true;
    }
    // Only a value outside the listed job types gets here. As the switch has no default, a
    // compiler can warn when a new type lacks a case.
    HALTools::ReportAssertion("false");
    return false;
}

bool CSOMeasJob::compareOnAxis()
{
    AxisPoint measured;
    if (!standaloneHelper().tryCalculateToAxis(m_measuredPoint, measured))
        return false;
    setMeasuredAxisPoint(measured);
    // The height is compared in grid terms, since this job fixes a height and not an offset from
    // the axis.
    if (getStandaloneJobType() == JobType::StationingAndHeight)
        m_pointDifference.height = m_designPoint.height - m_measuredPoint.height;
    return true;
}

void CSOMeasJob::compareOnLine()
{
    double right = 0.0;
    double up = 0.0;
    // The position along the line and the two offsets from it are packed as an axis point, so that
    // a line job shares the difference and tolerance code of the axis jobs.
    const CAxisPoint foot = calculateToAxisOnLine(m_lineStart, m_lineEnd, m_measuredPoint, right, up);
    setMeasuredAxisPoint({foot.stationing, right, up});
}

void CSOMeasJob::setMeasuredAxisPoint(const AxisPoint& measured)
{
    m_measuredTunnelPoint.setAxisPoint(measured);
    const CTunnelPoint& design = m_designTunnelPoint;
    // The free value gets a difference too, but isInTolerance leaves it out.
    m_differenceTunnelPoint.setAxisPoint({design.stationing() - measured.stationing,
                                          design.axisOffset1() - measured.horizontalOffset,
                                          design.axisOffset2() - measured.verticalOffset});
}

void CSOMeasJob::resetResults()
{
    // m_pointDifference is not cleared, so this flag is what keeps isInTolerance from judging an
    // outdated height or coordinate.
    m_hasResults = false;
    m_measuredTunnelPoint.reset();
    m_differenceTunnelPoint.reset();
}

bool CSOMeasJob::isInTolerance() const
{
    if (!m_hasResults)
        return false;

    // Each value is judged by itself, limit included. With a tolerance of 0.02, differences of
    // 0.015 and 0.018 pass, although together they make about 0.023. The sign of the configured
    // tolerance is ignored.
    const auto within = [tolerance = std::abs(getJobConfig().getTolerance())](double first, double second)
    { return std::abs(first) <= tolerance && std::abs(second) <= tolerance; };

    const CTunnelPoint& difference = m_differenceTunnelPoint;
    switch (getStandaloneJobType())
    {
    case JobType::StationingAndOffset2:
        return within(difference.stationing(), difference.axisOffset2());
    case JobType::StationingAndHeight:
        return within(difference.stationing(), m_pointDifference.height);
    case JobType::StationingAndOffset1:
        return within(difference.stationing(), difference.axisOffset1());
    case JobType::AxisOffsets:
    case JobType::LineOffsets:
        return within(difference.axisOffset1(), difference.axisOffset2());
    case JobType::EastAndNorth:
        return within(m_pointDifference.east, m_pointDifference.north);
    }
    return false;
}

bool CSOMeasJob::canIterate() const
{
    // With a limit of 3 the counts 0, 1 and 2 allow another iteration, so a point takes at most
    // four measurements. A limit of 0 leaves it at the first.
    return m_iterationCount < getJobConfig().getNumberOfIterations();
}

void CSOMeasJob::iterate()
{
    // A reference into the design, so the assignments below change what calculateTarget places
    // next. Say stationing and offset 2 are fixed and offset 1 was assumed as 4.00: if the rock is
    // met at 4.30, the next aim is at 4.30 with the other two unchanged.
    CAxisPoint& design = m_designTunnelPoint.axisPart();
    const CAxisPoint& measured = m_measuredTunnelPoint.axisPart();
    switch (getStandaloneJobType())
    {
    case JobType::StationingAndOffset2:
        design.axisOffset1 = measured.axisOffset1;
        break;
    case JobType::StationingAndHeight:
        // A cross slope turns the section, so it takes both offsets to say how far across the rock lies.
        design.axisOffset1 = measured.axisOffset1;
        design.axisOffset2 = measured.axisOffset2;
        break;
    case JobType::StationingAndOffset1:
        design.axisOffset2 = measured.axisOffset2;
        break;
    case JobType::AxisOffsets:
    case JobType::LineOffsets:
        design.stationing = measured.stationing;
        break;
    case JobType::EastAndNorth:
        // Written to the grid point itself, because placeDesignPoint does not recalculate it for
        // this job.
        m_designPoint.height = m_measuredPoint.height;
        break;
    }
    ++m_iterationCount;
}

void CSOMeasJob::updateStationPoint()
{
    m_stationPoint = m_pModel->getStationPoint();
}

bool CSOMeasJob::calculateTarget(double& hz, double& v, double& slopeDistance)
{
    // On this failure the three outputs keep what the caller put in, so they may be used only
    // after true.
    if (!placeDesignPoint())
        return false;
    const bool found = calculatePolarFromStation(m_stationPoint, m_designPoint, hz, v, slopeDistance);
    hz = ABL_Tps::ConvertHz(hz);
    return found;
}

bool CSOMeasJob::placeDesignPoint()
{
    const CTunnelPoint& design = m_designTunnelPoint;
    if (getStandaloneJobType() == JobType::LineOffsets)
    {
        // Recalculated for each aim, because iterate moves the design along the line.
        m_designPoint = calculateToAbsoluteOnLine(m_lineStart, m_lineEnd, design.stationing(), design.axisOffset1(),
                                                  design.axisOffset2())
                            .gridPoint();
    }
    // A line job has been placed above, and a job by east and north is a grid point already.
    if (isWithoutAxis())
        return true;

    ENHPoint placed;
    if (!standaloneHelper().tryCalculateToAbsolute(design.axisPoint(), placed))
        return false;
    // The offsets serve only for the position in plan. If they lead to a height of 249.90 where
    // 250.00 is wanted, 250.00 is put back.
    if (getStandaloneJobType() == JobType::StationingAndHeight)
        placed.height = m_designPoint.height;
    m_designPoint = placed;
    return true;
}

bool CSOMeasJob::moveToNextPoint(Step step)
{
    if (!m_initialized)
        return false;
    // Onward leaves the direction alone, so an automatic series continues the way the surveyor
    // last stepped.
    if (step == Step::Forward || step == Step::Backward)
        m_forward = step == Step::Forward;
    else
        HALTools::Verify(step == Step::Onward, "false");
    resetResults();
    resetIterations();

    // Stepping backward by 0.5 takes an offset of 2.0 to 1.5. The free value stays as last
    // measured and serves as the first guess at the next point.
    const double sign = m_forward ? 1.0 : -1.0;
    const Intervals interval = intervals();
    CAxisPoint& design = m_designTunnelPoint.axisPart();
    design.stationing = stepStationing(design.stationing, sign * interval.stationing);
    design.axisOffset1 += sign * interval.offset1;
    design.axisOffset2 += sign * interval.offset2;
    m_designPoint.height += sign * interval.height;
    if (getStandaloneJobType() == JobType::LineOffsets)
    {
        m_lineOffset1 = design.axisOffset1;
        m_lineOffset2 = design.axisOffset2;
    }
    return getStandaloneJobType() != JobType::EastAndNorth;
}

double CSOMeasJob::stepStationing(double stationing, double step) const
{
    // An unchanged stationing skips the conversion there and back, which could alter it by
    // rounding.
    if (step == 0.0 || isWithoutAxis())
        return stationing + step;
    // The interval is entered as the stationing is shown. On a grade the tunnel metre, along the slope, runs ahead of
    // the heading stationing, in plan: a step of the latter would go past the point asked for, further at every step.
    const TunnelmeterHelper& shown = m_pModel->getProjectHelper()->tunnelmeterHelper();
    // Shown as 100.00 and stepped by 5, the point comes to lie where 105.00 is shown, whatever the
    // internal value is.
    return shown.internalStngValue(shown.displayStngValue(stationing) + step);
}

int CSOMeasJob::restartWaitCountdown()
{
    m_waitCountdown = getJobConfig().getWaitTime();
    return m_waitCountdown;
}

void CSOMeasJob::decrementWaitCountdown()
{
    // Raising the count to at least 1 first keeps it from going below zero: 3 becomes 2, 1 becomes
    // 0 and 0 stays 0.
    m_waitCountdown = std::max(m_waitCountdown, 1) - 1;
}

} // namespace QDXApplications
