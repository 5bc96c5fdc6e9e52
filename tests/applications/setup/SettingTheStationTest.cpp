/*
 * Runs whole station setups and compares the station found with the one the simulated site really
 * has. Most tests follow the same path: change the site if needed, begin, measure targets by hand
 * or let the search do it, calculate, set the station, then check the instrument, the stored
 * points and the log. Changes to the site are made before the program is started on it; a test
 * that changes something during a run goes through the simulator instead. The tests on ids replace
 * the clock, since a station's id is formed from the second in which it is set.
 */
#include "platform/base/DateTime.h"
#include "tests/applications/setup/SetupTest.h"

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

namespace QDX::Testing
{
namespace
{

class StationSetup : public SetupTest
{
protected:
    /// The true station is on the instrument, is the job's only point, and stands in the log under that point's id.
    void expectTrueStationOnRecord()
    {
        expectTrueStation();
        const Table points = storedPoints();
        // Guards front() against an empty table; a failed ASSERT leaves this helper alone, and the
        // calling test goes on.
        ASSERT_EQ(points.size(), 1U);
        const auto& point = points.front();
        // Column 0 holds the id and columns 1 to 3 the coordinate, which may miss the true one by
        // less than 2 mm.
        EXPECT_LT(missOf({std::stod(point[1]), std::stod(point[2]), std::stod(point[3])}), 0.002);
        EXPECT_THAT(log(), HasSubstr("Station Id: " + point[0]));
    }
};

TEST_F(StationSetup, SearchesThePrismsSetsTheStationAndKeepsARecordOfIt)
{
    play("choose 3", "expect 26 control points read", "choose 1", "set 1 1", "key F1", "choose 2", "key F1", "wait",
         "expect 6 / 6 targets measured", "key F1", "key F1", "wait", "key F1", "key F1", "wait");

    EXPECT_THAT(screen(), HasSubstr("Station and orientation are set"));
    EXPECT_THAT(screen(), HasSubstr("> [2] Measure"));
    expectTrueStationOnRecord();
    EXPECT_THAT(log(), ContainsRegex("QDX SetUp started. Version 7.13.*Automatic mode: Automatic Target Search"
                                     ".*CP01 .*CP26 .*MEAS_0 Hz: .*MEAS_5 -> CP2.*Position: .*2684566\\.86"
                                     ".*Scale: 1\\.000.*Scale stdv: 0\\.000.*Station Id: .*Set azi: "));

    // The station has to outlast a restart of the program, not just the run that set it.
    restart();
    expectTrueStation();
}

TEST_F(StationSetup, FindsTheStationInTheShaft)
{
    useSite("shaft");
    setUpStation();
    expectTrueStation();
}

TEST_F(StationSetup, IsTrueOnEitherSiteWhateverTheNoise)
{
    double worst = 0.0;
    for (const std::string name : {"tunnel", "shaft"})
    {
        switchOff();
        // Removes what the runs on the previous site stored, so that the next site starts from
        // nothing. It comes after switchOff, while the program is not using the directory.
        std::filesystem::remove_all(state());
        useSite(name);
        for (std::uint64_t seed = 1; seed <= 50; ++seed)
        {
            SCOPED_TRACE(name + " " + std::to_string(seed));
            switchOff();
            // The seed changes while the program is off, so that begin starts with the new noise;
            // that gives 50 different runs on each site.
            site().noise.seed = seed;
            begin(kAutomatic);
            play("key F1", "wait");
            calculateAndSet();
            expectTrueStation();
            worst = std::max(worst, missOf(TBL::SurveyModelC().GetStation().GetCoordinate()));
        }
    }
    // The worst miss is recorded but not judged here, as expectTrueStation has already checked
    // every run. The value goes from metres to whole micrometres: 0.00125 m becomes 1250.
    RecordProperty("WorstMicrometres", static_cast<int>(worst * 1e6));
}

TEST_F(StationSetup, SearchesInTwoFaces)
{
    begin(kAutomatic, kTwoFaces);
    play("key F1", "wait", "expect 6 / 6");
    calculateAndSet();
    expectTrueStation();
}

TEST_F(StationSetup, TakesPrismsAimedAtByHandInEitherFace)
{
    begin();
    measure({"CP25", "CP22"});
    // A vertical reading of 300 gon belongs to the second face, so the two prisms that follow are
    // measured there, after two in the first.
    play("expect 2 / 4 targets measured", "expect Target stored (2)", "aim 0 300");
    measure({"CP24", "CP23"});
    calculateAndSet();
    expectTrueStationOnRecord();
}

TEST_F(StationSetup, MeasuresEachPrismInBothFacesAndCountsItOnce)
{
    begin(kTwoFaces);
    measure({"CP22"});
    play("expect 1 / 4");
    // The telescope stays in the second face after the first prism, so the next one starts from
    // there.
    EXPECT_EQ(instrument().GetMeasData().GetFace(), SDI::Face::Two);
    measure({"CP23", "CP24", "CP25"});
    calculateAndSet();
    expectTrueStationOnRecord();
}

TEST_F(StationSetup, TakesMarksOnTheBareRockWithTheLaserOn)
{
    Host::Site& tunnel = site();
    tunnel.prisms.clear();
    tunnel.controlPoints.clear();
    std::vector<std::string> sights;
    for (const auto& [hzGon, vGon] : {std::pair{10, 95}, {110, 70}, {250, 85}})
    {
        // The horizontal reading becomes an azimuth by adding the orientation, and v counts from
        // the zenith. The mark is then put where that line of sight meets the rock. With v at 95
        // gon, cos(v) is about 0.078, so a mark 10 m away lies some 0.78 m above the instrument.
        const double azimuth = GeoMath::ConvertAngleToRadians(hzGon) + tunnel.orientation;
        const double v = GeoMath::ConvertAngleToRadians(vGon);
        const double distance = tunnel.rock.distanceAlong(tunnel.position, azimuth, v).value();
        tunnel.controlPoints.push_back({StringC::Format("Mark %d", hzGon),
                                        {tunnel.position.GetEast() + distance * std::sin(v) * std::sin(azimuth),
                                         tunnel.position.GetNorth() + distance * std::sin(v) * std::cos(azimuth),
                                         tunnel.position.GetHeight() + distance * std::cos(v)}});
        sights.push_back(std::to_string(hzGon) + " " + std::to_string(vGon));
    }

    play("choose 3", "expect too few points", "key F1", "choose 1", kReflectorless, "set 4 3", "key F1", "choose 2");
    // The last sight is measured by hand rather than through measure(), to look at the laser
    // between F1 and the wait. The other two follow below.
    play("aim " + sights.back(), "key F1");
    EXPECT_TRUE(instrument().IsLaserPointerActive());
    play("wait");
    measure({sights[0], sights[1]});
    calculateAndSet();
    expectTrueStation();
}

TEST_F(StationSetup, OrientsAMovedInstrumentWhereverItsTelescopePoints)
{
    setUpStation();
    switchOff();
    // Moves the instrument 0.8 m and turns its circle by 2 radians while it is off, so the station
    // stored before no longer holds and a new one must replace it.
    site().position.SetEast(site().position.GetEast() + 0.8);
    site().orientation += 2.0;

    play("choose 3", "choose 2", "key F1", "wait");
    calculateAndVerify();
    // Points the telescope at no target, and in the second face, just before the F1 that sets the
    // station: the orientation must not depend on where it looks.
    play("aim 333 288", "key F1");
    expectTrueStation();
    // One point comes from setUpStation and one from the setup after the move.
    EXPECT_EQ(storedPoints().size(), 2U);
}

TEST_F(StationSetup, ShowsTheBacksightWithTheLaser)
{
    begin();
    measure(kFourPrisms);
    play("aim 0 50", "key F1", "expect No stationing", "key F1", "wait",
         "expect The laser points at control point CP25");

    EXPECT_TRUE(instrument().IsLaserPointerActive());
    // The screen could name CP25 while the telescope looks elsewhere, so the reading is compared
    // with the one the simulator works out for that point.
    const TPI::CircleReading backsight = simulator().readingTo("CP25").value();
    EXPECT_NEAR(simulator().GetReading().hz, backsight.hz, 1e-4);
    EXPECT_NEAR(simulator().GetReading().v, backsight.v, 1e-4);
}

TEST_F(StationSetup, NamesEachStationAfterItsOwnMoment)
{
    begin();
    // The last two within one second.
    for (const auto& [minute, second] : {std::pair{1, 14}, {11, 4}, {11, 4}})
    {
        measure(kFourPrisms);
        calculateAndVerify();
        // Replaces the clock until the end of the round, and is made just before F1 because the id
        // comes from that moment. 11:11:04 is used twice, so the third station moves on to
        // 11:11:05.
        const GuiPlus::VirtualCalendarC calendar(GeoMath::ComposeDateTime(2026, 12, 29, 11, minute, second));
        play("key F1", "expect Station and orientation are set", "choose 2");
    }
    const Table points = storedPoints();
    ASSERT_EQ(points.size(), 3U);
    EXPECT_EQ(points[0][0], "20261229110114");
    EXPECT_EQ(points[1][0], "20261229111104");
    EXPECT_EQ(points[2][0], "20261229111105");
}

TEST_F(StationSetup, GivesEachStationAnIdOfItsOwnWhereverTheClockStands)
{
    using GeoMath::ComposeDateTime;
    struct Case
    {
        const char* clock;
        // Ids put into the job before the station is stored.
        std::vector<StringC> held;
        GeoMath::DateTime moment;
        // The first free second from the moment on. With 12:02:05, :08 and :11 held and the clock
        // at 12:02:08, that is 12:02:09; the held id further ahead does not matter.
        const char* id;
    };
    // Each case on a day, or at an hour, of its own, so that the ids of one do not reach into the next.
    const Case cases[] = {
        {"on a free moment", {"20261229100014"}, ComposeDateTime(2026, 12, 29, 10, 0, 13), "20261229100013"},
        {"within the second", {"20261229110114"}, ComposeDateTime(2026, 12, 29, 11, 1, 14), "20261229110115"},
        {"a few seconds behind",
         {"20261229120205", "20261229120208", "20261229120211"},
         ComposeDateTime(2026, 12, 29, 12, 2, 8),
         "20261229120209"},
        {"far behind", {"20261229130000"}, ComposeDateTime(2025, 6, 1, 8, 0, 0), "20250601080000"},
        {"far behind onto an old station", {"20240601080000"}, ComposeDateTime(2024, 6, 1, 8, 0, 0), "20240601080001"},
        {"behind several in a row",
         {"20261229140300", "20261229140301", "20261229140302", "20261229140303", "20261229140305"},
         ComposeDateTime(2026, 12, 29, 14, 3, 0),
         "20261229140304"},
        {"at the end of a minute", {"20261229150459"}, ComposeDateTime(2026, 12, 29, 15, 4, 59), "20261229150500"},
        {"at the end of an hour", {"20261229165959"}, ComposeDateTime(2026, 12, 29, 16, 59, 59), "20261229170000"},
        {"at the end of a day", {"20261228235959"}, ComposeDateTime(2026, 12, 28, 23, 59, 59), "20261229000000"},
        {"at the end of a month", {"20261130235959"}, ComposeDateTime(2026, 11, 30, 23, 59, 59), "20261201000000"},
        {"at the end of a year",
         {"20261231235959", "20270101000000"},
         ComposeDateTime(2026, 12, 31, 23, 59, 59),
         "20270101000001"},
        {"at the end of February", {"20270228235959"}, ComposeDateTime(2027, 2, 28, 23, 59, 59), "20270301000000"},
        {"at the end of February of a leap year",
         {"20280228235959"},
         ComposeDateTime(2028, 2, 28, 23, 59, 59),
         "20280229000000"},
    };

    // One run serves all cases, so the held points and stations of earlier cases stay in the job.
    begin();
    for (const Case& station : cases)
    {
        SCOPED_TRACE(station.clock);
        holdPoints(station.held);
        measure(kFourPrisms);
        calculateAndVerify();
        const GuiPlus::VirtualCalendarC calendar(station.moment);
        play("key F1", "expect Station and orientation are set", "choose 2");
        // The newest point is the last row even where its id is older than others, as in the cases
        // far behind.
        EXPECT_EQ(storedPoints().back()[0], station.id);
        EXPECT_THAT(log(), HasSubstr(std::string("Station Id: ") + station.id));
    }
    // Looks across all cases at once for an id that was given twice.
    EXPECT_THAT(query("SELECT id FROM points GROUP BY id HAVING count(*) > 1"), IsEmpty());
}

TEST_F(StationSetup, EndsTheSearchPastItsFirstPrismWhenThatHasBeenHidden)
{
    // More than ten, so that the order of their ids is not the order of measuring.
    constexpr int kPrisms = 12;
    Host::Site& cavern = site();
    cavern.rock = {};
    cavern.prisms.clear();
    for (int i = 0; i < kPrisms; ++i)
    {
        // Twelve prisms stand 30 degrees apart, level with the instrument and from 10 to 21 m
        // away. With the rock taken out, nothing hides them.
        const double azimuth = cavern.orientation + 0.1 + i * Math::kFullCircle / kPrisms;
        const double distance = 10.0 + i;
        cavern.prisms.push_back(
            {StringC::Format("P%d", i),
             {cavern.position.GetEast() + distance * std::sin(azimuth),
              cavern.position.GetNorth() + distance * std::cos(azimuth), cavern.position.GetHeight()}});
    }

    begin(kAutomatic);
    play("key F1", "wait 3000");
    // The prisms may be moved only while the search is still under way; had it ended, the test
    // would prove nothing.
    ASSERT_THAT(screen(), HasSubstr("Searching"));

    // Neither the first prism nor the second is met again, but one that has appeared between them.
    std::vector<Host::Prism>& prisms = simulator().site().prisms;
    const SDI::CoordinateC second = prisms[1].coordinate;
    SDI::CoordinateC& first = prisms[0].coordinate;
    // The first prism goes halfway towards the second, and the second is raised by 1 m out of its
    // old place.
    first = {(first.GetEast() + second.GetEast()) / 2, (first.GetNorth() + second.GetNorth()) / 2, first.GetHeight()};
    prisms[1].coordinate.SetHeight(second.GetHeight() + 1.0);

    // Twelve prisms and the one met at the new place make 13. A search that waited to see its
    // first prism again would not end here.
    play("wait", "expect 13 / 13");
}

TEST_F(StationSetup, RunsFromAScriptInTheHostProgram)
{
    playInHostProgram("choose 3\nchoose 1\nset 1 1\nkey F1\nchoose 2\nkey F1\nwait\n"
                      "key F1\nkey F1\nwait\nkey F1\nkey F1\nwait\nexpect Station and orientation are set\n");

    expectTrueStationOnRecord();
}

} // namespace
} // namespace QDX::Testing
