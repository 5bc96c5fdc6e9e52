/*
 * Turns the stored sights into a station in two steps: the targets are matched to control points
 * by their geometry, then the matched pairs give position and orientation by a resection. Both
 * steps pass their results on through the model, so calculateStation has to run before the
 * tolerance check, the stationing and the backsight's control point have anything to work on.
 */
#include "applications/setup/station/StationCalculation.h"

#include "applications/setup/CSetupModel.h"
#include "applications/setup/SetupLog.h"
#include "applications/setup/station/MeasuredTargets.h"
#include "business/calculators/AxisCalculatorHelper.h"
#include "business/calculators/TunnelmeterHelper.h"
#include "business/project/ProjectHelper.h"
#include "calculations/adjustment/PointDetermination.h"
#include "calculations/adjustment/Resection.h"

#include <algorithm>

namespace QDXApplications
{

namespace
{

// Far wider than the surveyor's tolerances: a prism that has moved a little is still recognised, and then shows in the
// deviations.
constexpr double kIdentifyPlanTolerance = 0.1;
constexpr double kIdentifyHeightTolerance = 0.05;
constexpr double kIdentifyTiltDegrees = 1.0;

bool identifyTargets(CSetupModel& model)
{
    QDX::Calculations::PointDetermination determination;
    determination.setToleranceDistanceDifference(kIdentifyPlanTolerance);
    determination.setToleranceHeightDifference(kIdentifyHeightTolerance);
    determination.setToleranceTilt(kIdentifyTiltDegrees);

    const std::vector<StringC> targets = model.getMeasurementIds();
    for (const StringC& target : targets)
        determination.addMeasurement(target.Wide(), toPolarPoint(model.getMeasurement(target)));
    for (const StringC& point : model.getControlPointIds())
        determination.addPoint(point.Wide(), model.getControlPoint(point));
    if (!determination.determineMeasuredPointsStrict())
        return false;

    // Cleared only now, so that a failed identification leaves the earlier matches in place.
    model.clearMatches();
    for (const StringC& target : targets)
        model.setMatchedControlPointId(determination.getFixPointIdForMeasurementId(target.Wide()), target);
    return true;
}

bool calculateResection(CSetupModel& model)
{
    QDX::Calculations::Resection resection;
    for (const StringC& target : model.getMeasurementIds())
    {
        const StringC point = model.getMatchedControlPointId(target);
        // The control point's id serves for both the sight and the fixed point, which is what
        // pairs them in the resection.
        resection.addMeasurement(point.Wide(), toPolarPoint(model.getMeasurement(target)));
        resection.addFixPoint(point.Wide(), model.getControlPoint(point));
    }

    // A reference, so the resection writes straight into the model.
    CSetupResectionResult& result = model.getResectionResult();
    if (!resection.calculateResectionHelmert2d(result.position, result.orientation, result.scale, result.positionStdDev,
                                               result.orientationStdDev, result.scaleStdDev))
        return false;

    // The instrument goes on measuring true lengths, whatever scale would suit the control points.
    result.scale = 1.0;
    result.scaleStdDev = 0.0;
    return true;
}

} // namespace

bool calculateStation(CSetupModel& model)
{
    // Reset before anything can fail, so that no station of an earlier run is taken for this one.
    model.getResectionResult() = {};
    logControlPoints(model);
    logMeasurements(model);
    if (!identifyTargets(model))
        return false;

    logMatchingResults(model);
    if (!calculateResection(model))
        return false;

    logResectionResults(model);
    return checkResectionResult(model);
}

bool checkResectionResult(const CSetupModel& model)
{
    const CSetupResectionResult& result = model.getResectionResult();
    const auto& deviation = result.positionStdDev;
    // The worst of the three components decides: 4, 6 and 12 mm fail a tolerance of 10 mm. A
    // deviation equal to its tolerance passes.
    return std::max({deviation.east, deviation.north, deviation.height}) <= model.getCoordTolerance() &&
           result.orientationStdDev <= model.getOriTolerance();
}

std::optional<double> calculateStationInAxis(const CSetupModel& model,
                                             const QDXApplicationsBusiness::ProjectHelper& project)
{
    if (!project.projectIsSet())
        return std::nullopt;

    // An exception from either helper means that there is no stationing to show, and does not
    // reach the caller.
    try
    {
        const auto station = project.axisCalculatorHelper().calculateToAxis(model.getResectionResult().position);
        return project.tunnelmeterHelper().displayStngValue(station.stationing);
    }
    catch (const std::exception&)
    {
        return std::nullopt;
    }
}

StringC backsightTargetId(const CSetupModel& model)
{
    // With MEAS_0 to MEAS_10 stored this is MEAS_9, as the model lists MEAS_10 before MEAS_2.
    return model.getMeasurementIds().back();
}

StringC backsightControlPointId(CSetupModel& model)
{
    // The back() of an empty list is undefined, so the count is checked before backsightTargetId
    // is called.
    if (model.getNumberOfMeasurements() == 0)
        return "UNDEFINED";
    return model.getMatchedControlPointId(backsightTargetId(model));
}

} // namespace QDXApplications
