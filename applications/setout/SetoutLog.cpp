#include "applications/setout/SetoutLog.h"

#include "applications/framework/CLabelProvider.h"
#include "applications/framework/CMainModel.h"
#include "applications/framework/Version.h"
#include "applications/setout/CSetoutModel.h"

namespace QDXApplications
{

using namespace QDXApplicationsData;

namespace
{

template <typename... Values>
bool writeLine(const CSetoutModel& setout, const char* format, const Values&... values)
{
    return setout.writeLog(StringC::Format(format, values...).ToStdString());
}

bool logAxisValues(CMainModel& model, const CTunnelPoint& point)
{
    const CSetoutModel& setout = *model.getSetoutModel();
    const CLabelProvider& labels = *model.getLabelProvider();
    // A length along the reference line has nothing to do with the axis, and so no tunnel metre.
    const bool onLine = setout.getStandaloneJobType() == StandaloneJobType::LineOffsets;
    const double stationing = onLine
                                  ? point.stationing()
                                  : model.getProjectHelper()->tunnelmeterHelper().displayStngValue(point.stationing());
    return writeLine(setout, "%s: %.3f; %s: %.3f; %s: %.3f",
                     onLine ? tokenText(Text::LogLineStationing) : labels.stationingLabel(), stationing,
                     labels.axisOffset1Label(), point.axisOffset1(), labels.axisOffset2Label(), point.axisOffset2());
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

bool logSetoutPoint(CMainModel& model, const QDX::Calculations::ENHPoint& measured, const CTunnelPoint& onAxis,
                    bool isInTolerance, bool force)
{
    const CSetoutModel& setout = *model.getSetoutModel();
    if (!setout.writeLog(tokenTextToStdString(Text::LogPointMeasured)))
        return false;
    if (!isInTolerance && !force)
        return setout.writeLog(tokenTextToStdString(Text::LogOutOfTolerance));

    const bool withAxis = setout.getStandaloneJobType() != StandaloneJobType::EastAndNorth && onAxis.isAxisValid();
    if (withAxis && !logAxisValues(model, onAxis))
        return false;
    const double prismHeight = setout.getJobConfig().getMeasKind() == TEdmKind::Prism ? setout.getPrismHeight() : 0.0;
    return writeLine(setout, "%s: %.3f; %s: %.3f; %s: %.3f; P-Hi: %.3f", tokenText(Text::EastLetter), measured.east,
                     tokenText(Text::NorthLetter), measured.north, tokenText(Text::Height), measured.height,
                     prismHeight);
}

} // namespace QDXApplications
