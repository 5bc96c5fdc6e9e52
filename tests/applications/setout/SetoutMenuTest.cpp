/*
 * Checks the ways through the menu, from the settings, the project and the station setup to a job,
 * and what each step passes on to the next. The fixture sets nothing up beforehand, so a test
 * decides for itself which of these are in place when it opens the measurement. Entered stations
 * may differ from where the simulated instrument really stands, which lets a test place it
 * elsewhere on the axis. Several tests also switch between stationing and tunnel metres to see
 * that the design stays at the same place.
 */
#include "platform/base/Angles.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/instrument/InstrumentCommands.h"
#include "tests/applications/setout/SetoutTest.h"

#include <cmath>

namespace QDX::Testing
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class SetoutMenu : public SetoutTest
{
protected:
    static constexpr const char* kOwnSetup = "set 1 2";
    // For the settings page, where "set 2 0" goes back to stationing.
    static constexpr const char* kTunnelMetres = "set 2 1";

    /// The axis starts at 1000 and rises by 3 %.
    static double stationingOf(double tunnelMetre) { return 1000.0 + (tunnelMetre - 1000.0) / std::hypot(1.0, 0.03); }

    // Must come before loadProject, as it starts and ends in the main menu and loadProject leaves
    // the application open.
    void makeSetupAutomatic() { play("choose 3", "choose 1", "set 1 1", "key F1", "key Esc"); }

    /// In the instrument's own setup: its true orientation, and its true station moved by so much.
    void enterKnownStation(double east = 0.0, double north = 0.0)
    {
        // The azimuth is the present circle reading plus the true orientation, in gon. The shifts
        // change what is entered, while the sight and the rock stay as they are.
        const SDI::CoordinateC station = site().position;
        const double azimuth = GeoMath::ConvertAngleToGon(simulator().GetReading().hz + site().orientation);
        play("set 1 " + std::to_string(station.GetEast() + east), "set 2 " + std::to_string(station.GetNorth() + north),
             "set 3 " + std::to_string(station.GetHeight()), "set 4 " + std::to_string(azimuth), "key F1", "wait");
    }
};

TEST_F(SetoutMenu, TakesSettingsButNoJobWithoutAProject)
{
    play("choose 2", "expect No project is loaded", "choose 3", "expect Message 6864", "key F1");

    play("choose 1", kTunnelMetres, "key F4", "expect Information", "key Esc");
    // F4 has taken back the tunnel metres, so both settings are entered anew before F1 stores
    // them.
    EXPECT_EQ(field(2), "Heading stationing");
    EXPECT_THAT(screen(), Not(HasSubstr("Projection")));

    play(kOwnSetup, kTunnelMetres, "key F1", "expect > [1] Settings");
    EXPECT_THAT(log(), AllOf(HasSubstr("Log started 7.13"),
                             HasSubstr("QDXSetup / StationingMode: 3D tunnel metre / ProjectionMode:  / ")));
    play("key Esc", "expect [2] Setting-out");
}

TEST_F(SetoutMenu, NamesTheProjectionOfThePresentStage)
{
    loadProject();
    play("choose 1", "expect Always vertical", "key Esc");
    play("choose 4", "key F5", "select Inner lining", "key F1", "key F1", "key F1");
    play("choose 1", "expect Tilting with the slope");

    useSite("shaft");
    restart();
    loadProject("Shaft");
    play("choose 1");
    EXPECT_THAT(screen(), Not(HasSubstr("Projection")));
}

// Esc in the setup returns to the menu with the same entry marked. A finished setup goes straight
// on to the job form, so no "choose 3" comes before startJob.
TEST_F(SetoutMenu, LeadsFromTheInstrumentsSetupIntoTheJob)
{
    loadProject();
    play("choose 2", "key Esc", "wait", "expect > [2] Set up and measure", "choose 2");
    enterKnownStation();
    startJob(kWallPoint);
    runFrom(kRightWall);
    expectSpotAt(1318.0, 1.0);
}

TEST_F(SetoutMenu, SaysSoWhenTheInstrumentHasNoSetup)
{
    loadProject();
    ABL::CommandRegistryC::Instance().Unregister(ABL::kStationSetupApplication);
    play("choose 2", "expect Message 6835", "key F1", "wait", "expect > [2] Set up and measure");
}

TEST_F(SetoutMenu, AScriptSetsOutAPointInTheHostProgram)
{
    setUpStation();
    loadProject();
    // Spells out the steps of startJob and a run, one command per line: design, tolerance and
    // iterations, then aiming and measuring.
    playInHostProgram("choose 2\nchoose 3\nset 1 0\nset 2 1318\nset 3 1.0\nkey F3\nset 4 0.01\nset 5 10\nkey F1\n"
                      "key F1\naim 168 95\nkey F1\nwait\nexpect Within tolerance\n");

    ASSERT_EQ(loggedPoints().size(), 1U);
    const Calculations::AxisPoint logged = onCrossSlope(loggedPoints().front());
    EXPECT_NEAR(logged.stationing, 1318.0, kTolerance);
    EXPECT_NEAR(logged.verticalOffset, 1.0, kTolerance);
}

TEST_F(SetoutMenu, LeadsFromItsOwnSetupIntoAJobInTunnelMetres)
{
    makeSetupAutomatic();
    loadProject();
    play("choose 1", kOwnSetup, kTunnelMetres, "key F1", "choose 2");
    searchAndSetStation();

    play("expect [2] Tunnel metre");
    startJob(kWallPoint);
    runFrom(kRightWall);
    // The axis is longer in space than in plan: tunnel metre 1318 is stationing 1000 + 318 /
    // 1.00045 = 1317.857.
    expectSpotAt(stationingOf(1318.0), 1.0);
    play("expect Tunnel metre: 1318.000", "key Tab");
    EXPECT_NEAR(number(2), 1318.0, kTolerance);
    EXPECT_THAT(log(), HasSubstr("Tunnel metre: " + field(2)));

    play("key Esc");
    EXPECT_EQ(field(2), "1318.000");
    play("key Esc", "choose 1", "set 2 0", "key F1", "choose 3", "expect [2] Stationing");
    // Going back to stationing converts the stored design and does not keep its digits, so the
    // point stays in place.
    EXPECT_NEAR(number(2), stationingOf(1318.0), 0.001);
}

// The steps must be even in tunnel metres. Ten metres of stationing would be 10.0045 tunnel
// metres, and the first text would read 1319.996. At the end, 1300 turns into stationing 1299.865,
// so the last step has reached the job form.
TEST_F(SetoutMenu, StepsASeriesByTunnelMetres)
{
    setUpStation();
    loadProject();
    play("choose 1", kTunnelMetres, "key F1", "choose 3");
    // With a prism only the design steps, and the telescope stays.
    startJob({"set 1 0", "set 2 1330", "set 3 1.0", "set 15 10"}, {"set 1 0"});
    for (const char* tunnelMetre : {"1320.000", "1310.000", "1300.000"})
        play("key F4", std::string("expect Tunnel metre: ") + tunnelMetre);

    play("key Esc", "key Esc", "choose 1", "set 2 0", "key F1", "choose 3");
    EXPECT_NEAR(number(2), stationingOf(1300.0), 0.001);
}

TEST_F(SetoutMenu, ShowsNoTunnelMetreAlongALine)
{
    setUpStation();
    loadProject();
    play("choose 1", kTunnelMetres, "key F1", "choose 3");
    // Due north, from so far away that the length along it could pass for a stationing.
    startJob({"set 1 5", "set 5 2684567", "set 6 1170400", "set 8 2684567", "set 9 1170401"});
    play(kRightWall, "key F2", "wait", "key Tab");
    // The spot lies about 1300 m along the line. Taken for a stationing, that length would grow by
    // some 0.14 m, far more than the 0.004 allowed.
    EXPECT_NEAR(number(2), spot().north - 1170400.0, 0.004);
}

TEST_F(SetoutMenu, LetsAChoiceRightAfterTheSetupGoFirst)
{
    loadProject();
    // Nothing is waited for between F1 and the choice, so the menu must open the settings and not
    // lead on to the job.
    play("choose 2", "key F1", "choose 1", "wait", "expect Setting-out settings");
}

// No station is set up here. The refusal must lead back to the job form with its design kept and
// the laser off.
TEST_F(SetoutMenu, DoesNotMeasureFromAStationOffTheAxis)
{
    loadProject();
    play("choose 3");
    startJob(kWallPoint);
    play("expect Message 6837", "key F1", "expect Setting-out job");
    EXPECT_EQ(field(2), "1318.000");
    EXPECT_FALSE(instrument().IsLaserPointerActive());
}

TEST_F(SetoutMenu, StopsAtARockBeyondTheEndOfTheAxis)
{
    loadProject();
    play("choose 2");
    // The instrument takes itself to be 4 m from the start of the axis.
    enterKnownStation(2684313.1 - site().position.GetEast(), 1171522.5 - site().position.GetNorth());
    startJob({"set 2 1010"});
    play(kRightWall, "key F2", "wait");
    runFrom("aim 240 100");
    play("expect Message 6803", "key F1");
    EXPECT_FALSE(isRunning());
    EXPECT_THAT(field(2), IsEmpty());

    // Not with the axis values of the point before.
    play("key F3");
    // F2 logged nothing, so the one entry comes from F3 after the failure, and axis values in it
    // could just be left over from the first distance.
    EXPECT_EQ(loggedPoints().size(), 1U);
    EXPECT_THAT(log(), Not(HasSubstr("Horizontal offset")));
}

} // namespace
} // namespace QDX::Testing
