/*
 * Measures series of profiles parallel to the one at the station and checks where their points
 * lie, how many there are and in which order they come. A test first scans the station's profile,
 * which is number 1, then types a series and lets it run to the question that ends it. From there
 * F3 opens the setup for a further series, whose profiles are numbered on from the last. Typed
 * settings carry over to that series, so later steps in a test type just what changes. Positions
 * are checked through a Measure, which turns a point into its offset, stationing or height.
 */
#include "tests/applications/profilescan/ScanTest.h"

#include <cmath>

namespace QDX::Testing
{
namespace
{

using GUI::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class Parallels : public ScanTest
{
protected:
    // Field 2 decides which range counts: offsets from the station in fields 3 and 4, or
    // stationings in fields 5 and 6. Field 7 holds the interval. With the list, the range just
    // filters the stationings of the file.
    static constexpr const char* kAbsolute = "set 2 1";
    static constexpr const char* kFromList = "set 2 2";
    static constexpr const char* kTightTolerance = "set 8 0.02";
    static constexpr const char* kReuseAim = "set 9 1";
    static constexpr const char* kBridge = "set 10 1";

    /// That tolerance, and what the station may be off.
    static constexpr double kAllowed = 0.023;
    static constexpr const char* kCoarseStep = "set 2 20";
    // The range of 300 gon in steps of 20 gives 15 steps and so 16 sights, both ends included.
    static constexpr std::size_t kDirections = 16;
    static constexpr std::size_t kBridged = 7;
    /// The right wall of the widening falls away from the beam, and four corrections do not settle on it.
    static constexpr std::size_t kDirectionsFarAway = 12;

    using Measure = std::function<double(const ScanPoint&)>;

    void scanStationProfile()
    {
        begin();
        scanProfile(kCoarseStep);
    }

    template <typename... Settings>
    void scanParallels(const Settings&... settings)
    {
        // The tolerance is typed before the caller's settings, so a caller may still replace it.
        // The series ends on the question from which F3, F5 and F1 lead on.
        play("key F4", kTightTolerance, settings..., "key F1", "wait", "expect End the scan");
    }

    /// The profiles from the second on lie at these values, in this order, and on the rock. No other follows.
    void expectParallels(const Measure& measure, const std::vector<double>& values,
                         std::size_t leastPoints = kDirections)
    {
        // Profile 1 is the station's own. With two values the loop reads profiles 2 and 3, and
        // number 4 must then be empty.
        int number = 2;
        for (const double value : values)
        {
            const Points points = profile(number++);
            EXPECT_GE(points.size(), leastPoints) << "at " << value;
            for (const ScanPoint& point : points)
            {
                EXPECT_NEAR(measure(point), value, kAllowed) << point;
                EXPECT_LT(missOfRock(point), 0.03) << point;
            }
        }
        EXPECT_THAT(profile(number), IsEmpty());
    }

    /// From the plane through the station that is square to the axis there, and leans back by `gradient`.
    Measure behindTheInstrument(double gradient = 0.0)
    {
        // Station and gradient are copied into the function, so it stays valid after this call. It
        // keeps to the station that held when it was made.
        return [station = trueStation(), gradient](const ScanPoint& point)
        {
            const double azimuth = trueAzimuthAt(kInstrumentStationing);
            const double ahead =
                (point.east - station.east) * std::sin(azimuth) + (point.north - station.north) * std::cos(azimuth);
            // Positive behind the station and negative ahead of it. The root turns the lean into a
            // distance square to the plane: with a gradient of 0.75, a point 2 m ahead at the
            // height of the station gives -2 / 1.25 = -1.6.
            return -(ahead + gradient * (point.height - station.height)) / std::hypot(1.0, gradient);
        };
    }

    /// The station's stationing as the parallel setup shows it, rounded to the millimetre as the surveyor reads it.
    double shownStation()
    {
        // For use before a series starts, because F4 in a stopped series skips to the next profile
        // instead of opening the setup.
        play("key F4");
        const double station = number(1);
        play("key Esc");
        return station;
    }

    static std::string setStationing(int field, double stationing)
    {
        return "set " + std::to_string(field) + " " + std::to_string(stationing);
    }

    /// Of any two stored points.
    double leastSpacing()
    {
        const Points points = storedPoints();
        // Stays infinite with fewer than two points, so a lower bound on the result says something
        // only once points are stored.
        double least = INFINITY;
        for (std::size_t index = 0; index < points.size(); ++index)
            for (std::size_t other = index + 1; other < points.size(); ++other)
                least = std::min(least, points[index].distanceTo(points[other]));
        return least;
    }

    /// Those that the re-evaluation offers, from the question that ends a series.
    std::vector<std::string> profilesToEvaluate()
    {
        // Needs the question at the end of a series on the screen, and returns to it, so that a
        // test can go on from there.
        play("key F5");
        const auto choices = screenState().rows.at(0).choices.value();
        std::vector<std::string> names;
        for (const auto& [index, name] : choices)
            names.push_back(name.ToStdString());
        play("key Esc", "wait", "expect End the scan");
        return names;
    }
};

TEST_F(Parallels, RelativeOnesLieOnBothSidesWithTheirRecords)
{
    scanStationProfile();
    scanParallels("set 3 -2", "set 4 3");

    // The side behind the station comes first and each side runs outwards. Offset 0 is left out
    // because the station's profile is already there, so profile 3 is the one at 2 m.
    expectParallels(behindTheInstrument(), {1, 2, 3, -1, -2});
    EXPECT_EQ(record("KRB_1_3_1", "TALveroMeasInfo", "MeasNumber"), "3");
    EXPECT_EQ(record("KRB_1_3_2", "TALveroPoint_C", "MeasNo"), "3");
    EXPECT_EQ(query("SELECT DISTINCT point_id FROM records WHERE name = 'TALveroPosInfo'"), Table{{"KRB_1_1_1"}});
    EXPECT_THAT(profilesToEvaluate(), ElementsAre("At the instrument", "1.000", "2.000", "3.000", "-1.000", "-2.000"));

    play("key F1", "expect [4] Projects");
}

TEST_F(Parallels, AbsoluteOnesFollowTheAxisIntoTheWidening)
{
    scanStationProfile();
    scanParallels(kAbsolute, "set 5 1315", "set 6 1345", "set 7 5", kReuseAim);
    // The beginning of 1315 and the choice of stationings still hold, so this series measures 1315
    // and 1335 as profiles 9 and 10. Unlike the first, it has the bridge.
    play("key F3", "set 6 1335", "set 7 20", kBridge, "key F1", "wait");

    expectParallels(&ScanPoint::stationing, {1320, 1315, 1325, 1330, 1335, 1340, 1345, 1315, 1335}, kDirectionsFarAway);
    EXPECT_THAT(profile(9), SizeIs(kDirections + kBridged));
    EXPECT_GE(profile(10).size(), kDirectionsFarAway + kBridged);
}

TEST_F(Parallels, TheListGivesThoseOfItsStationingsThatLieInTheTypedRange)
{
    // The station stands near 1322, so the offsets allow about 1317 to 1327, and 1300 and 1340
    // drop out. The nan is passed over, while Windows line ends and text after a number do no
    // harm. The order of the file does not matter.
    writeFile(stick() / "QDX" / "stationing_list.txt", "1323.5\r\n1318\nnan\n1320.5 portal side\n1300\n1326\n1340");
    scanStationProfile();
    scanParallels("set 3 -5", "set 4 5", kFromList, kBridge);

    expectParallels(&ScanPoint::stationing, {1320.5, 1318, 1323.5, 1326});
    EXPECT_THAT(profile(5), SizeIs(kDirections + kBridged));
}

TEST_F(Parallels, TheListMeasuresNeitherTheStationsProfileNorAStationingTwice)
{
    // The station stands a hair off 1322, and 1318.0004 is 1318 again.
    writeFile(stick() / "QDX" / "stationing_list.txt", "1322\n1318\n1318.0004\n1323.5\n");
    scanStationProfile();
    scanParallels("set 3 -5", "set 4 5", kFromList);

    expectParallels(&ScanPoint::stationing, {1318, 1323.5});
    // A profile measured twice would put points almost on top of each other.
    EXPECT_GT(leastSpacing(), 0.5);
}

TEST_F(Parallels, TheBridgeClosesTheFloorOnlyInTheSeriesThatAsksForIt)
{
    scanStationProfile();
    scanParallels("set 3 3", "set 4 -3", "set 7 3", kBridge);
    expectParallels(behindTheInstrument(), {3, -3});

    // From the foot of the left wall back to the foot of the right.
    const Points points = profile(2);
    ASSERT_THAT(points, SizeIs(kDirections + kBridged));
    // Begins at the first bridge point, so the step from the last wall point to the bridge is
    // checked as well.
    for (std::size_t index = kDirections; index < points.size(); ++index)
        EXPECT_NEAR(points[index].distanceTo(points[index - 1]), 0.5, 0.1) << points[index];
    EXPECT_LT(points.back().distanceTo(points.front()), 0.5);

    // With both ends at 3 the range holds one parallel. The bridge is still on from the series
    // before, giving 16 + 7 points, until the second setup turns it off.
    play("key F3", "set 4 3", "key F1", "wait", "key F3", "set 10 0", "key F1", "wait");
    EXPECT_THAT(profile(4), SizeIs(kDirections + kBridged));
    EXPECT_THAT(profile(5), SizeIs(kDirections));
}

TEST_F(Parallels, LeanWithTheTiltingStage)
{
    setUpStation();
    loadProjectForScanning();
    chooseStage("Inner lining");
    play("choose 3", "wait");
    scanProfile(kCoarseStep);
    scanParallels("set 3 -4", "set 4 4", "set 7 4");
    expectParallels(behindTheInstrument(kTunnelGradient), {4, -4});

    play("key F3", kAbsolute, "set 5 1334", "set 6 1334", "key F1", "wait");
    EXPECT_GE(profile(4).size(), kDirectionsFarAway);
    for (const ScanPoint& point : profile(4))
        EXPECT_NEAR(point.tiltedStationing(), 1334, kAllowed) << point;
}

TEST_F(Parallels, OfAShaftAreLevelRings)
{
    useSite("shaft");
    begin(kHorizontalScan);
    scanProfile(kCoarseStep);
    scanParallels("set 3 -1", "set 4 2");
    // Stationing grows downwards in the shaft: 43 and 45 lie at heights 717 and 715. The offsets
    // before them count upwards.
    play("key F3", kAbsolute, "set 5 43", "set 6 45", "set 7 2", "key F1", "wait");

    expectParallels(&ScanPoint::height, {720, 721, 718, 717, 715});
}

TEST_F(Parallels, AcrossTheStationLeaveOutItsProfileAndStopAtAnEndAHairBeyondWholeIntervals)
{
    scanStationProfile();
    const double station = shownStation();
    scanParallels(kAbsolute, setStationing(5, station - 2), setStationing(6, station + 2));
    EXPECT_GT(leastSpacing(), 0.5);
    // From 1 m to 3.001 m behind the station there are two whole intervals and a millimetre. The
    // millimetre must not add a fourth profile or cost the third.
    play("key F3", setStationing(5, station - 1), setStationing(6, station - 3.001), "key F1", "wait");

    expectParallels(&ScanPoint::stationing,
                    {station - 1, station - 2, station + 1, station + 2, station - 1, station - 2, station - 3});
}

TEST_F(Parallels, OfAShaftAcrossTheStationLeaveOutItsRing)
{
    useSite("shaft");
    begin(kHorizontalScan);
    scanProfile(kCoarseStep);
    const double station = shownStation();
    scanParallels(kAbsolute, setStationing(5, station - 2), setStationing(6, station + 2));

    const double height = trueStation().height;
    expectParallels(&ScanPoint::height, {height + 1, height + 2, height - 1, height - 2});
    EXPECT_GT(leastSpacing(), 0.5);
}

TEST_F(Parallels, AreTypedInTunnelMetresWhenThoseAreUsed)
{
    begin("set 5 1");
    scanProfile(kCoarseStep);
    play("key F4", kAbsolute, "expect Begin tunnel metre");
    const std::string tunnelMetre = std::to_string(number(1) - 4.0);
    // Tunnel metres run along the slope from 1000, so each metre of stationing counts as the root
    // of 1 plus the squared gradient.
    EXPECT_NEAR(number(1), 1000 + (kInstrumentStationing - 1000) * std::hypot(1, kTunnelGradient), 0.003);
    play("set 5 " + tunnelMetre, "set 6 " + tunnelMetre, kTightTolerance, "key F1", "wait");

    // Four tunnel metres are slightly less than four metres of stationing. The difference has to
    // fit into kAllowed.
    expectParallels(&ScanPoint::stationing, {kInstrumentStationing - 4.0});
}

TEST_F(Parallels, StaySquareToTheTunnelWhenASinglePointCameFirst)
{
    begin();
    // The single point is sighted about 28 gon away from the direction of the profile. Parallels
    // laid out from that sight instead of the profile's would stand askew.
    play("aim 140 80", "key F2", "key F2", "wait", "key F1", "aim 168.1891 150");
    scanProfile(kCoarseStep);
    scanParallels("set 3 2", "set 4 2");

    expectParallels(behindTheInstrument(), {2});
}

TEST_F(Parallels, ADirectionIsGivenUpAfterFourCorrectionsOrWithoutADistance)
{
    begin();
    scanProfile("set 2 300");
    // No aim can meet a tolerance of a thousandth of a millimetre, so both directions use up their
    // four corrections and are skipped.
    play("key F4", "set 4 1", "set 8 0.000001", "key F1");
    std::vector<std::string> told;
    while (instrument().IsBusy())
    {
        play("wait 50");
        // Repeats of the same status in a row are kept once, so the counts below are of separate
        // messages, one for each of the two directions.
        if (const std::string status = screenState().status.ToStdString(); told.empty() || told.back() != status)
            told.push_back(status);
    }
    EXPECT_THAT(told, testing::Contains(HasSubstr("aiming again (4)")).Times(2));
    EXPECT_THAT(told, testing::Contains(HasSubstr("(5)")).Times(0));
    EXPECT_THAT(told, testing::Contains(HasSubstr("point skipped")).Times(2));
    EXPECT_THAT(profile(2), IsEmpty());

    // With the corrected aim reused, it stays given up until the other side begins.
    simulator().failNextDistance();
    // The failed distance costs profile 3 one of its two directions, and profile 4 on the same
    // side leaves it out too. Profile 5 lies on the other side and tries both again. The empty
    // profile 2 keeps its number.
    play("wait", "key F3", "set 3 2", "set 4 -1", "set 8 0.4", kReuseAim, "key F1", "wait");
    EXPECT_THAT(profile(3), SizeIs(1));
    EXPECT_THAT(profile(4), SizeIs(1));
    EXPECT_THAT(profile(5), SizeIs(2));
}

TEST_F(Parallels, CanBeStoppedSkippedAndExtended)
{
    scanStationProfile();
    play("key F4", kTightTolerance, "set 4 3", "key F1");
    // The 16 points of the station's profile come first, so this stops after five points of the
    // first parallel. F1 then resumes it, and it must still end with all 16.
    waitForPoints(kDirections + 5);
    play("key F1", "wait", "key F1");
    waitForPoints(2 * kDirections + 5);
    play("key F1", "wait", "key F4");
    // The second parallel was skipped after five points, so 2 * 16 + 8 in all leaves three for the
    // third. No parallel follows it, and F4 ends the series.
    waitForPoints(2 * kDirections + 8);
    play("key F1", "wait", "key F4", "wait", "expect End the scan", "key Esc");
    EXPECT_EQ(caption(Key::F4), "");

    play("key F1", "wait", "expect End the scan", "key Esc");
    // Moving the end from 3 to 4 adds just the parallel at 4 as profile 5. Those at 1 to 3 are not
    // measured again, not even the two that were cut short.
    play("key F3", "set 4 4", "key F1", "key F1", "wait");

    expectParallels(behindTheInstrument(), {1, 2, 3, 4}, 3);
    EXPECT_THAT((std::vector{profile(2), profile(3), profile(4), profile(5)}),
                ElementsAre(SizeIs(kDirections), SizeIs(5), SizeIs(3), SizeIs(kDirections)));
    EXPECT_THAT(profilesToEvaluate(), ElementsAre("At the instrument", "1.000", "2.000", "3.000", "4.000"));
}

TEST_F(Parallels, PagingThroughProfilesInAStopDoesNotMixThem)
{
    scanStationProfile();
    play("key F4", "set 4 3", "key F1");
    // Three full profiles and five points, so the stop falls in the parallel at 3 m while older
    // ones are there to page through.
    waitForPoints(3 * kDirections + 5);
    play("key F1", "wait", "key F12", "wait", "key Up", "wait", "key F1", "wait", "key F1", "wait");

    EXPECT_THAT(profilesToEvaluate(), ElementsAre("At the instrument", "1.000", "2.000", "3.000"));
}

TEST_F(Parallels, ASeriesThatCannotBeMeasuredIsRefused)
{
    std::filesystem::remove(stick() / "QDX" / "stationing_list.txt");
    scanStationProfile();
    // A refusal leaves the setup open with what was typed, so each case below first mends the
    // value that the one before was refused for.
    const auto expectRefusal = [&](const std::string& text)
    { play("key F1", "expect " + text, "key F1", "expect Parallel profiles"); };

    play("key F4", "set 4 50.001");
    expectRefusal("within 50 m");
    play("set 4 5", "set 7 0");
    expectRefusal("interval must not be zero");
    // A negative interval passes the check for zero, so the refusal that follows is about the
    // spacing of the bridge.
    play("set 7 -1", kBridge, "set 11 -0.5");
    expectRefusal("greater than zero");
    play("set 10 0", kAbsolute, "set 6 999");
    expectRefusal("range of the axis");
    // The file was removed at the start, so the list is empty. The interval of 0 is not what is
    // refused, since the list has no use for it.
    play("set 5 1321", "set 6 1317", "set 7 0", kFromList);
    expectRefusal("gives no stationing");
    EXPECT_THAT(storedPoints(), SizeIs(kDirections));

    // Neither the interval nor the spacing is in use now.
    writeFile(stick() / "QDX" / "stationing_list.txt", "1319");
    // The same settings now run, with the interval still 0 and the spacing still negative, because
    // list and missing bridge leave both unused.
    play(kTightTolerance, "key F1", "wait");
    expectParallels(&ScanPoint::stationing, {1319});
}

TEST_F(Parallels, TheRangeCarriesOverBetweenOffsetsAndStationingsOnItsSideOfTheStation)
{
    scanStationProfile();
    play("key F4", "set 3 5", "set 4 7", kAbsolute);
    const double station = number(1);
    // Offsets count backwards from the station, so 5 and 7 turn into smaller stationings, and back
    // again without loss.
    EXPECT_NEAR(number(5), station - 5, 1e-6);
    EXPECT_NEAR(number(6), station - 7, 1e-6);
    play("set 2 0");
    EXPECT_EQ(field(3), "5.000");
    EXPECT_EQ(field(4), "7.000");
    play(kAbsolute);
    EXPECT_NEAR(number(5), station - 5, 1e-6);
    EXPECT_NEAR(number(6), station - 7, 1e-6);

    play(kTightTolerance, "key F1", "wait", "expect End the scan");
    expectParallels(&ScanPoint::stationing, {station - 5, station - 6, station - 7}, kDirectionsFarAway);
}

TEST_F(Parallels, OfAHorizontalScanInATubeAreOnlyRelative)
{
    begin(kHorizontalScan);
    // From 180 to 160 in steps of 10 there are three sights, which is the least number of points
    // asked of each parallel below.
    scanProfile("set 6 180", "set 7 160", "set 2 10");
    EXPECT_EQ(caption(Key::F12), "");
    play("key F4");
    // The one choice left is the offset from the station, as a level plane in a tube has no
    // stationing of its own.
    EXPECT_THAT(screenState().rows[1].choices.value(), SizeIs(1));
    EXPECT_THAT(screen(), Not(HasSubstr("gap")));
    play("set 4 2", kTightTolerance, "key F1", "wait", "expect End the scan, or measure more parallels?");

    expectParallels(&ScanPoint::height, {trueStation().height + 1, trueStation().height + 2}, 3);
}

} // namespace
} // namespace QDX::Testing
