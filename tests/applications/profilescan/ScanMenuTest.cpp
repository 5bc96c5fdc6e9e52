#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"

namespace QDX::Testing
{
namespace
{

using testing::ElementsAre;
using testing::Pointwise;

using ScanMenu = ScanTest;

TEST_F(ScanMenu, MeasuringNeedsAProjectAndAStation)
{
    play("choose 1", "choose 3", "expect Message 6864: No project", "key F1", "key Esc");
    loadProjectForScanning();
    play("choose 3", "expect Message 6837", "wait", "key F1", "wait", "expect > [3] Measure");
    EXPECT_FALSE(instrument().IsLaserPointerActive());
}

TEST_F(ScanMenu, SettingsAreKeptOnlyWhenConfirmed)
{
    loadProjectForScanning();
    chooseStage("Inner lining");
    configure("set 1 2", "set 2 1", "set 3 Anna", "set 4 7", "set 5 1", "set 7 2", "set 8 1", "set 9 1");
    play("choose 1", "set 3 Bert", "key F4", "expect Information", "key Esc", "set 4 9", "key Esc");
    restart();

    play("choose 1", "expect Heading: Main drive [USB]", "choose 1");
    std::vector<std::string> shown;
    for (const GUI::ScreenState::Row& row : screenState().rows)
        shown.push_back(row.text.ToStdString());
    EXPECT_THAT(shown, ElementsAre("Station setup", "Horizontal profile", "Anna", "7", "3D tunnel metre",
                                   "Tilting with the slope", "Standard, laser on", "On", "Yes"));
}

TEST_F(ScanMenu, GoesOnToMeasureAfterItsOwnStationSetup)
{
    play("choose 3", "choose 1", "set 1 1", "key F1", "key Esc");
    loadProjectForScanning();
    configure("set 1 2");
    play("choose 2");
    searchAndSetStation();

    play("expect Vertical profile", "key F1", "wait", "key Esc", "expect > [2] Set up and measure");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ScanMenu, GoesOnToMeasureAfterTheInstrumentsStationSetupUnlessThatIsLeft)
{
    loadProjectForScanning();
    play("choose 2", "key Esc", "wait", "expect > [2] Set up and measure");

    // The telescope starts on the circle's zero.
    const ScanPoint station = trueStation();
    play("choose 2", "set 1 " + std::to_string(station.east), "set 2 " + std::to_string(station.north),
         "set 3 " + std::to_string(station.height),
         "set 4 " + std::to_string(GeoMath::ConvertAngleToGon(site().orientation)), "key F1", "wait");

    play("expect Vertical profile", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ScanMenu, AScriptScansTheTunnelInTheHostProgram)
{
    setUpStation();
    loadProjectForScanning();
    playInHostProgram("choose 1\nchoose 3\nwait\nkey F1\nwait\nexpect 61 points stored\n");

    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

} // namespace
} // namespace QDX::Testing
