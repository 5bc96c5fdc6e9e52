/*
 * Builds the lines of the log from the model, the labels and the measured job, and hands them to
 * CSetoutModel for writing. A job start gives the job's type and then the configuration; a
 * measured point gives an opening line and up to two lines of values. Only logSetoutPoint acts on
 * a failed write, by stopping there; the other functions go on.
 */
#include "applications/setout/SetoutLog.h"

#include "applications/framework/CMainModel.h"
#include "applications/framework/Version.h"
#include "applications/framework/dialogs/CLabelProvider.h"
#include "applications/setout/CSetoutModel.h"
#include "applications/setout/measuring/CSOMeasJob.h"

namespace QDXApplications
{

using namespace QDXApplicationsData;

namespace
{

// The values have to match the placeholders of the format in number, order and kind.
template <typename... Values>
bool writeLine(const CSetoutModel& setout, const char* format, const Values&... values)
{
    return setout.writeLog(StringC::Format(format, values...).ToStdString());
}

// A job along a line has its own label for the stationing, while the offsets carry the axis labels
// in both cases. Three decimals are written: 12.3456 appears as 12.346.
bool logAxisValues(const CSOMeasJob& job, const CLabelProvider& labels)
{
    const CTunnelPoint& point = job.getMeasuredTunnelPoint();
    const bool onLine = job.getStandaloneJobType() == StandaloneJobType::LineOffsets;
    return writeLine(job.getSetoutModel(), "%s: %.3f; %s: %.3f; %s: %.3f",
                     onLine ? tokenText(Text::LogLineStationing) : labels.stationingLabel(),
                     job.displayStationing(point.stationing()), labels.axisOffset1Label(), point.axisOffset1(),
                     labels.axisOffset2Label(), point.axisOffset2());
}

bool logGridValues(const CSOMeasJob& job)
{
    const CSOMeasJob::ENHPoint point = job.getMeasuredPoint();
    // The configuration keeps a prism height even when no prism is used. With 1.5 set and a
    // reflectorless target, the line still ends in "P-Hi: 0.000".
    const double prismHeight = job.getJobConfig().getMeasKind() == TEdmKind::Prism ? job.getPrismHeight() : 0.0;
    return writeLine(job.getSetoutModel(), "%s: %.3f; %s: %.3f; %s: %.3f; P-Hi: %.3f", tokenText(Text::EastLetter),
                     point.east, tokenText(Text::NorthLetter), point.north, tokenText(Text::Height), point.height,
                     prismHeight);
}

} // namespace

void logSetoutStarted(const CSetoutModel& setout)
{
    setout.writeLogSeparator();
    writeLine(setout, "Log started %s", versionText());
}

void logSetoutJobStart(CMainModel& model)
{
    const CSetoutModel& setout = *model.getSetoutModel();
    writeLine(setout, "%s (%s)", tokenText(Text::LogJobStarted),
              model.getLabelProvider()->standaloneJobTypeName(setout.getStandaloneJobType()));
    logSetoutConfiguration(model);
}

void logSetoutConfiguration(CMainModel& model)
{
    const CSetoutModel& setout = *model.getSetoutModel();
    const CLabelProvider& labels = *model.getLabelProvider();
    const QDXApplicationsBusiness::ProjectHelper& project = *model.getProjectHelper();
    const bool byStationing = setout.getStationingCalculationMode() == CSetoutModel::StationingMode::HeadingStationing;

    writeLine(setout, "SetOut Configuration <> PositioningMode: %s / StationingMode: %s / ProjectionMode: %s / ",
              setout.getPositioningMode() == TPosMethod::OwnSetup ? "QDXSetup" : "DudozPositioning",
              byStationing ? labels.headingStationingModeText() : labels.tunnelmeterModeText(),
              project.projectIsSet() ? labels.calculationModeText(project.currentConstructionStage()->calculationMode())
                                     : StringC());
}

bool logSetoutPoint(CMainModel& model, CSOMeasJob& job, bool force)
{
    const CSetoutModel& setout = *model.getSetoutModel();
    if (!setout.writeLog(tokenTextToStdString(Text::LogPointMeasured)))
        return false;
    // True means here only that the remark was written. The job is not told that its point is
    // logged, and a call with `force` can still write the values.
    if (!job.isInTolerance() && !force)
        return setout.writeLog(tokenTextToStdString(Text::LogOutOfTolerance));

    // Stopping a run withdraws its results, but the point measured last is still there to be logged.
    if (job.wasMeasuredOnAxis() && !logAxisValues(job, *model.getLabelProvider()))
        return false;
    if (!logGridValues(job))
        return false;
    // Reached only when the lines above were written. After a failure another call starts again
    // from the first line, so lines that did arrive are repeated.
    job.setLogged();
    return true;
}

} // namespace QDXApplications
