/*
 * Runs the setup as a step of profile scanning, which adds a check of the stationing and a return
 * to the application afterwards. Each test starts through beginFromScanning, measures the four
 * prisms or gives up, and then looks at the stationing shown or at where the program goes next.
 */
#include "tests/applications/setup/SetupTest.h"

using testing::HasSubstr;
using testing::Not;

namespace QDX::Testing
{
namespace
{

/// Profile scanning starts the setup, with the tunnel's project loaded.
class SetupForAnApplication : public SetupTest
{
protected:
    static constexpr const char* kBackInItsMenu = "expect > [2] Set up and measure";

    // The settings are played on the settings page before F1 confirms it, for example "set 5 1"
    // for the tunnel metre.
    template <typename... Settings>
    void beginFromScanning(const Settings&... settings)
    {
        loadProjectForScanning();
        play("choose 1", "set 1 2", settings..., "key F1", "choose 2");
    }
};

TEST_F(SetupForAnApplication, GoesStraightToTheTargetsAndTellsTheStationing)
{
    beginFromScanning();
    play("expect 0 / 4");
    EXPECT_TRUE(instrument().IsLaserPointerActive());
    measure(kFourPrisms);

    play("key F1", "expect The instrument stands at: Stationing 1322.000 m", "key F1", "wait", "key F1", "key F1");
    play("wait", "expect Vertical profile");
    expectTrueStation();
    EXPECT_THAT(log(), Not(HasSubstr("Automatic mode")));
}

TEST_F(SetupForAnApplication, TellsTheTunnelMetreWhereTheApplicationCountsSo)
{
    beginFromScanning("set 5 1");
    measure(kFourPrisms);
    play("key F1", "expect The instrument stands at: Tunnel metre 1322.");
    EXPECT_THAT(screen(), Not(HasSubstr("1322.000")));
}

TEST_F(SetupForAnApplication, TellsNoStationingBeyondTheEndsOfTheAxis)
{
    // The control points move 5 km while the prisms stay, so the targets still fit together but
    // the calculated station lies beyond the axis.
    for (ODM::ControlPoint& point : site().controlPoints)
        point.coordinate.SetEast(point.coordinate.GetEast() + 5000.0);
    beginFromScanning();
    measure(kFourPrisms);
    play("key F1", "expect No stationing to check");
}

TEST_F(SetupForAnApplication, StartsNoMeasuringUnlessTheStationIsSet)
{
    beginFromScanning();
    measure({"CP22"});
    play("key Esc", "wait", kBackInItsMenu);
    EXPECT_FALSE(instrument().IsLaserPointerActive());

    play("choose 2", "expect 0 / 4");
    measure(kFourPrisms);
    calculateAndVerify();
    blockStationStore();
    play("key F1", "expect Setting position failed", "key F1", "wait", kBackInItsMenu, "expect Position not set!");
    // The refusal was confirmed once, so no message may be open in the menu.
    EXPECT_FALSE(screenState().message);
}

} // namespace
} // namespace QDX::Testing
