/*
 * Checks what the log file class writes and what the setout and setup logs say about a model's
 * state. The model tests set values, call a log function and then take the new lines out of the
 * file, stripped of their time and tag. Taking them deletes the file, so each comparison sees just
 * the lines written since the one before.
 */
#include "applications/setout/CSetoutModel.h"
#include "applications/setout/SetoutLog.h"
#include "applications/setout/measuring/CSOMeasJob.h"
#include "applications/setup/CSetupModel.h"
#include "applications/setup/SetupLog.h"
#include "tests/applications/framework/MainModelTest.h"

#include <sstream>

namespace QDXApplications
{

namespace
{

using namespace QDXApplicationsBusiness;
using QDX::Testing::readFile;
using testing::ElementsAre;

TEST(LogFile, StampsItsLinesButNotTheSeparator)
{
    const QDX::Testing::TemporaryFolder folder;
    const GuiPlus::VirtualCalendarC calendar(GeoMath::ComposeDateTime(2024, 3, 5, 9, 7, 3));
    // The empty last part makes the path end in a separator. The folder does not exist yet.
    const std::filesystem::path south = folder.path() / "Süd ↓" / "";
    CLogFile log = CLogFile::stamped(StringC(south.string()).Wide(), "a.log");
    // The log does not create its folder. The same object writes once the folder is there, so an
    // early failure does not stop it for good.
    EXPECT_FALSE(log.writeLine("no folder"));

    std::filesystem::create_directory(south);
    EXPECT_TRUE(log.writeSeparator());
    EXPECT_TRUE(log.writeLine("Δ"));
    // From here on a line is reported as written, yet the file stays as it is.
    log.setFlags(0, CLogFile::Enabled);
    EXPECT_TRUE(log.writeLine("disabled"));
    // The separator carries no stamp. Day, month and time are padded to two places with blanks,
    // not zeros: 5 March, 09:07:03 reads " 5- 3-2024  9: 7: 3".
    EXPECT_EQ(readFile(south / "a.log"), std::string(74, '*') + "\r\n 5- 3-2024  9: 7: 3 <UNKNOWN> Δ\r\n");
}

TEST(LogFile, ReportsAFullMemory)
{
    CLogFile log;
    // This Linux device can be opened, but writing to it fails for lack of space. The failure
    // therefore has to be noticed on writing and not on opening.
    log.setFileName("/dev/full");
    EXPECT_FALSE(log.writeLine("lost"));
}

class Logs : public MainModelTest
{
protected:
    /// The lines since the last call, without time and tag.
    std::vector<std::string> takeLines(const char* name)
    {
        const std::filesystem::path file = logFile(name);
        std::istringstream text(readFile(file));
        std::filesystem::remove(file);
        std::vector<std::string> lines;
        // Lines end in CR LF: getline stops at the CR and ignore drops the LF. The first "> "
        // closes the tag, so a later one, as in "Configuration <> ", stays in the text.
        for (std::string line; std::getline(text, line, '\r') && text.ignore();)
            lines.push_back(line.substr(line.find("> ") + 2));
        return lines;
    }
};

TEST_F(Logs, SetoutConfigurationNeedsNoProject)
{
    // Without a project the projection mode is left empty. Once the tunnel is loaded, the same
    // line names it.
    logSetoutConfiguration(*m_model);
    EXPECT_THAT(takeLines("setout.log"), ElementsAre("SetOut Configuration <> PositioningMode: DudozPositioning / "
                                                     "StationingMode: Heading stationing / ProjectionMode:  / "));

    loadTunnel();
    m_model->getSetoutModel()->setPositioningMode(QDXApplicationsData::TPosMethod::OwnSetup);
    logSetoutJobStart(*m_model);
    EXPECT_THAT(takeLines("setout.log"),
                ElementsAre("Job started (Stationing - Vert. offset)",
                            "SetOut Configuration <> PositioningMode: QDXSetup / StationingMode: Heading stationing / "
                            "ProjectionMode: Always vertical / "));
}

TEST_F(Logs, SetoutPointSaysWhatItsJobKnows)
{
    CSetoutModel& setout = *m_model->getSetoutModel();
    setout.setStationingCalculationMode(StationingCalculationMode::Tunnelmeter3d);
    setout.setPrismHeight(1.3);
    m_model->setApplicationMode(ApplicationMode::Setout);
    m_model->setProjectFileName("Tunnel Süd.kvprx");
    ASSERT_TRUE(m_model->restoreLastProject());

    // On the first straight, 2 m left of the axis and 3 m above it at stationing 1100, which is 100.045 m up the slope.
    const CSOMeasJob::ENHPoint measured(2684387.0896, 1171583.7277, 618.0);
    // Each call uses a fresh job, so nothing measured carries over. The job type and the points
    // stay in the setout model between the calls.
    const auto linesFor = [&](StandaloneJobType type, bool force)
    {
        setout.setStandaloneJobType(type);
        CSOMeasJob job;
        job.init(m_model.get());
        job.setMeasuredPoint(measured);
        logSetoutPoint(*m_model, job, force);
        return takeLines("setout.log");
    };
    // Coordinates are logged to the millimetre: 2684387.0896 becomes 2684387.090.
    const std::string grid = "E: 2684387.090; N: 1171583.728; Height: 618.000; P-Hi: ";
    const std::string offsets = "; Horizontal offset: -2.000; Vertical offset: 3.000";

    EXPECT_THAT(linesFor(StandaloneJobType::AxisOffsets, false),
                ElementsAre("Point measured", "Out of tolerance, not set out"));
    // Forcing logs the point in spite of its tolerance. The prism height stays 0.000, although 1.3
    // is set, until the measurement kind is a prism.
    EXPECT_THAT(linesFor(StandaloneJobType::AxisOffsets, true),
                ElementsAre("Point measured", "Tunnel metre: 1100.045" + offsets, grid + "0.000"));

    // Due north, from so far away that the length along it could pass for a stationing.
    setout.setPoint1(measured + CSOMeasJob::ENHPoint(2.0, -1300.0, -3.0));
    // The line ends level with the point, 1300 m from its start. The point is 2 m west of it,
    // which is left when facing north, hence -2.000.
    setout.setPoint2(measured + CSOMeasJob::ENHPoint(2.0, 0.0, -3.0));
    EXPECT_THAT(linesFor(StandaloneJobType::LineOffsets, true),
                ElementsAre("Point measured", "Along the line: 1300.000" + offsets, grid + "0.000"));

    // With the design point on the measured one there is no deviation, so the point is logged
    // without force. This job knows no line, so no offsets appear.
    setout.setPoint1(measured);
    setout.getJobConfig().setMeasKind(QDXApplicationsData::TEdmKind::Prism);
    EXPECT_THAT(linesFor(StandaloneJobType::EastAndNorth, false), ElementsAre("Point measured", grid + "1.300"));
}

TEST_F(Logs, SetupListsItsPointsInTheOrderOfTheirIds)
{
    CSetupModel& setup = *m_model->getSetupModel();
    setup.addControlPoint("Süd 1", {1.0, 2.0, 3.0});
    setup.setMeasurement("MEAS_2", {0.5, 1.5, 20.0});
    setup.setMeasurement("MEAS_10", {1.0, 1.6, 30.0});
    setup.setMatchedControlPointId("Süd 1", "MEAS_2");

    logControlPoints(setup);
    logMeasurements(setup);
    logMatchingResults(setup);
    // The ids are ordered as text, so MEAS_10 comes before MEAS_2. A measurement without a control
    // point is still listed, with nothing after its arrow.
    EXPECT_THAT(takeLines("setup.log"),
                ElementsAre("Control points from Control Job", "Süd 1  E: 1.000 N: 2.000 H: 3.000", "Measurements",
                            "MEAS_10 Hz: 1.000 V: 1.600 D: 30.000", "MEAS_2 Hz: 0.500 V: 1.500 D: 20.000",
                            "Matching results: MeasId, CpId", "MEAS_10 -> ", "MEAS_2 -> Süd 1"));
}

} // namespace

} // namespace QDXApplications
