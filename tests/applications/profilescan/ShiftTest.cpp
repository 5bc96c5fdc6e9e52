/*
 * Plays a whole scripted shift through the host program once, then checks what it left behind.
 * Profiles, records, logs, pictures and anchors all stem from that single run, so the test stops
 * at once if playing it fails.
 */
#include "tests/applications/profilescan/ScanTest.h"

namespace QDX::Testing
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pointwise;
using testing::SizeIs;

using Shift = ScanTest;

TEST_F(Shift, LeavesItsProfilesInTheJobAndItsStationAndAnchorsInTheLogs)
{
    ASSERT_NO_FATAL_FAILURE(playInHostProgram(readFile(exampleFile("shift.script"))));

    EXPECT_LT(storedPoints("").front().distanceTo(trueStation()), 0.002);
    EXPECT_THAT(readFile(logFile("setup.log")), AllOf(HasSubstr("MEAS_0 -> CP22"), HasSubstr("Backsight set")));

    EXPECT_THAT(profile(1), Pointwise(IsWithin(0.005), trueScan()));
    int number = 2;
    for (const double stationing : {1320.0, 1318.0, 1316.0})
    {
        // The counter runs beside the stationings: profile 2 belongs to 1320, profile 3 to 1318
        // and profile 4 to 1316.
        const Points parallel = profile(number++);
        EXPECT_THAT(parallel, SizeIs(trueScan().size()));
        for (const ScanPoint& point : parallel)
            EXPECT_NEAR(point.stationing(), stationing, 0.022) << point;
    }
    // Equal counts mean that no point has two such records.
    EXPECT_THAT(query("SELECT count(*), count(DISTINCT point_id) FROM records WHERE key = 'PointNo'"),
                ElementsAre(ElementsAre("244", "244")));

    const std::filesystem::path folder = state().parent_path();
    EXPECT_THAT(readFile(folder / "out"), HasSubstr("Stage: Inner lining"));
    EXPECT_NE(readFile(folder / "map.png"), readFile(folder / "lining.png"));

    double stationing = 1316.0;
    ASSERT_THAT(loggedPoints(), SizeIs(3));
    for (const Calculations::ENHPoint& logged : loggedPoints())
    {
        const ScanPoint anchor{"anchor", logged.east, logged.north, logged.height};
        // The anchors are expected in the order logged, at 1316, 1317 and 1318.
        EXPECT_NEAR(anchor.stationing(), stationing++, 0.011);
        EXPECT_LT(missOfRock(anchor), 0.005);
    }
}

} // namespace
} // namespace QDX::Testing
