/*
 * Turns the state of CSetupModel into lines of the setup log. The public functions each write one
 * block, and their text passes through writeLine to the model's log file, apart from separators,
 * which go there directly. Nothing is cached here, so a block shows the model as it is at the
 * moment of the call, and the caller decides the order of the blocks.
 */
#include "applications/setup/SetupLog.h"

#include "applications/framework/Version.h"
#include "applications/resources/Text.h"
#include "applications/setup/CSetupModel.h"

namespace QDXApplications
{

namespace
{

template <typename... Values>
void writeLine(const CSetupModel& model, const char* format, const Values&... values)
{
    model.getLog().writeLine(StringC::Format(format, values...).ToStdString());
}

// The order is east, north, height, each rounded to three decimals: an east of 12.3456 is written
// as 12.346.
StringC appendEnhPoint(const StringC& text, const QDX::Calculations::ENHPoint& point)
{
    return StringC::Format("%s %s: %.3f %s: %.3f %s: %.3f", text, tokenText(Text::EastLetter), point.east,
                           tokenText(Text::NorthLetter), point.north, tokenText(Text::HeightLetter), point.height);
}

} // namespace

void logSetupStarted(const CSetupModel& model)
{
    // The separator goes first, so that the start line stands below it and apart from whatever was
    // logged before.
    writeSetupLogSeparator(model);
    writeLine(model, "QDX SetUp started. Version %s", versionText());
}

void writeSetupLogSeparator(const CSetupModel& model)
{
    model.getLog().writeSeparator();
}

void logSetupConfiguration(const CSetupModel& model)
{
    // Any mode other than Reflectorless is logged as "Reflector".
    const bool reflectorless = model.getMeasMode() == QDXApplicationsData::TEdmKind::Reflectorless;
    writeLine(model, "Automatic mode: %s", model.getAutomaticMode() ? "Automatic Target Search" : "Manual Aiming");
    writeLine(model, "Meas mode: %s", reflectorless ? "Reflectorless" : "Reflector");
    writeLine(model, "Reflector: %s", model.getReflector());
    writeLine(model, "Number of points: %d", model.getNumberOfPoints());
    writeLine(model, "Measure Two Faces: %s", model.getMeasureTwoFaces() ? "Yes" : "No");
    writeLine(model, "Coord tolerance: %.3f", model.getCoordTolerance());
    writeLine(model, "Ori tolerance: %.3f", model.getOriTolerance());
}

// The model is not const because its lookup by id can insert. The ids come from the same map, so
// nothing is added here.
void logControlPoints(CSetupModel& model)
{
    writeLine(model, "Control points from Control Job");
    for (const StringC& id : model.getControlPointIds())
        writeLine(model, "%s", appendEnhPoint(id + " ", model.getControlPoint(id)));
}

void logMeasurements(CSetupModel& model)
{
    writeLine(model, "Measurements");
    for (const StringC& id : model.getMeasurementIds())
    {
        const TPI::MeasDataC& sight = model.getMeasurement(id);
        writeLine(model, "%s Hz: %.3f V: %.3f D: %.3f", id, sight.GetHz(), sight.GetV(), sight.GetSlopeDistance());
    }
}

void logMatchingResults(CSetupModel& model)
{
    writeLine(model, "Matching results: MeasId, CpId");
    // The loop runs over measurements, not matches, so an unmatched one appears with nothing after
    // the arrow. The lookup also enters it: with three measurements and two matches,
    // getNumberOfMatches returns 3 afterwards.
    for (const StringC& id : model.getMeasurementIds())
        writeLine(model, "%s -> %s", id, model.getMatchedControlPointId(id));
}

void logResectionResults(const CSetupModel& model)
{
    // Written without asking isCalculated; a scale of exactly zero is what marks a result that
    // stands for no station.
    const CSetupResectionResult& result = model.getResectionResult();
    writeLine(model, "Resection results: ");
    writeLine(model, "%s", appendEnhPoint("Position: ", result.position));
    writeLine(model, "%s", appendEnhPoint("Pos stdv: ", result.positionStdDev));
    writeLine(model, "Orentation: %.3f", result.orientation);
    writeLine(model, "Ori stdv: %.3f", result.orientationStdDev);
    writeLine(model, "Scale: %.3f", result.scale);
    writeLine(model, "Scale stdv: %.3f", result.scaleStdDev);
}

// The azimuths come from the caller but the position is read from the model, so call this while
// the model still holds the resection the backsight belongs to.
void logBacksightSet(const CSetupModel& model, const StringC& stationId, double measuredAzimuth, double setAzimuth)
{
    writeLine(model, "Backsight set: ");
    writeLine(model, "Station Id: %s", stationId);
    writeLine(model, "%s", appendEnhPoint("Station: ", model.getResectionResult().position));
    writeLine(model, "Meas azi: %.3f", measuredAzimuth);
    writeLine(model, "Set azi: %.3f", setAzimuth);
}

} // namespace QDXApplications
