/*
 * Works profile scanning by menu choices and keys, and compares the points stored in the job with
 * the true scan of the sample tunnel. begin() sets up the station, loads the project and opens the
 * panel, play() works it, and storedPoints() reads the job back. The default scan runs down from
 * 150 gon through the zenith to 250 in steps of 5, so trueScan()[i] lies at 150 - 5i gon and index
 * 10 is the level sight. Settings last from one position to the next within a test. Leaving a
 * panel that holds points and choosing it again opens the next position, KRB_2_ after KRB_1_.
 */
#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace QDX::Testing
{
namespace
{

using GUI::Key;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

using ProfileScan = ScanTest;

// An id is made of position, profile and point number. The records of the position and of the
// profile hang on the first point alone, while TALveroPoint_B goes with each point.
TEST_F(ProfileScan, StoresTheTrueProfileWithItsRecords)
{
    setUpStation();
    loadProjectForScanning();
    // The name has a letter outside ASCII, which must come back unchanged in the Surveyor record
    // below.
    configure("set 3 Anna Müller");
    play("key Esc");

    play("choose 1", "choose 3", "wait", "key F1", "wait");

    const Points points = storedPoints();
    ASSERT_THAT(points, SizeIs(61));
    const Points truth = trueScan();
    // Pairs the points in the order in which they were stored, so a missing, extra or swapped
    // point fails here too.
    EXPECT_THAT(points, Pointwise(IsWithin(0.005), truth));
    double worst = 0.0;
    for (std::size_t index = 0; index < points.size(); ++index)
        worst = std::max(worst, points[index].distanceTo(truth[index]));
    RecordProperty("WorstMicrometres", static_cast<int>(worst * 1e6));
    for (std::size_t index = 0; index < points.size(); ++index)
    {
        const std::string number = std::to_string(index + 1);
        EXPECT_EQ(points[index].id, "KRB_1_1_" + number);
        EXPECT_EQ(record(points[index].id, "TALveroPoint_B", "PointNo"), number);
    }
    EXPECT_EQ(query("SELECT name, key, value FROM records WHERE point_id = 'KRB_1_1_1'"),
              (Table{{"TALveroPosInfo", "Comment", ""},
                     {"TALveroPosInfo", "PosMethod", "Dudoz_Positioning"},
                     {"TALveroPosInfo", "PosNumber", "1"},
                     {"TALveroPosInfo", "MeasMethod", "Vertical_Profile"},
                     {"TALveroPosInfo", "IsPattern", "0"},
                     {"TALveroPosInfo", "Surveyor", "Anna Müller"},
                     {"TALveroMeasInfo", "MeasNumber", "1"},
                     {"TALveroMeasInfo", "Comment", ""},
                     {"TALveroPoint_B", "Comment", ""},
                     {"TALveroPoint_B", "IsSingle", "0"},
                     {"TALveroPoint_B", "MeasNo", "1"},
                     {"TALveroPoint_B", "PointNo", "1"},
                     {"TALveroPoint_B", "CorrType", "2"},
                     {"TALveroPoint_B", "CorrVal", "0.0"}}));
    // GLOB matches TALveroPosInfo and TALveroMeasInfo but not TALveroPoint_B, so a single row
    // shows that no later point repeats them.
    EXPECT_EQ(query("SELECT DISTINCT point_id FROM records WHERE name GLOB '*Info'"), Table{{"KRB_1_1_1"}});
}

TEST_F(ProfileScan, ItsPointsStrayFromItsAnglesAsFarAsTheMotorsDo)
{
    constexpr double kAimingGon = 0.01;
    // The same scan from the same station, once on an instrument that aims to the bit.
    site().noise.aiming = 0.0;
    begin();
    play("key F1", "wait", "key Esc");
    site().noise.aiming = GeoMath::ConvertAngleToRadians(kAimingGon);
    restart();
    play("choose 1", "choose 3", "wait", "key F1", "wait");

    const Points exact = storedPoints("KRB_1_");
    const Points aimed = storedPoints("KRB_2_");
    ASSERT_THAT(exact, SizeIs(61));
    ASSERT_THAT(aimed, SizeIs(exact.size()));
    const ScanPoint station = trueStation();
    // An error along the line of sight leaves this angle as it is. acos gives 0 to 200 gon and so
    // folds a sight at 255 to 145, but it folds both scans alike.
    const auto zenithAngle = [&](const ScanPoint& point)
    { return GeoMath::ConvertAngleToGon(std::acos((point.height - station.height) / point.distanceTo(station))); };
    double squares = 0.0;
    for (std::size_t index = 0; index < exact.size(); ++index)
        squares += std::pow(zenithAngle(aimed[index]) - zenithAngle(exact[index]), 2);
    const double stray = std::sqrt(squares / static_cast<double>(exact.size()));
    RecordProperty("StrayMicrogon", static_cast<int>(stray * 1e6));
    // For normally distributed noise, 61 samples let the root mean square scatter by about 0.01 /
    // sqrt(122), or 0.0009 gon, well inside the margin of 0.0025.
    EXPECT_NEAR(stray, kAimingGon, kAimingGon / 4);
}

// From 150.0013 gon, 150 steps of 2 lead to 250.0013, a hair before the end at 250. The two must
// become one point, so 151 are expected and not 152.
TEST_F(ProfileScan, AScanStartedAHairOffItsStepsStoresNoPointBesideItsEnd)
{
    constexpr double kStep = 2.0;
    const Points truth = trueScan();
    begin();
    int position = 0;
    double nearest = 1.0;
    // gon above the default start, where the scan goes down from.
    for (const double before : {0.0013, 0.01})
    {
        const std::string prefix = "KRB_" + std::to_string(++position) + "_";
        // begin() has already opened the first position.
        if (position > 1)
            play("key Esc", "choose 3", "wait");
        // Four decimals keep the 0.0013; with two, the telescope would be aimed at the start
        // itself.
        play("key F3", "set 2 " + std::to_string(kStep), "key F1", "wait",
             StringC::Format("aim 168.1891 %.4f", 150.0 + before).ToStdString(), "key F1", "wait");
        const Points points = storedPoints(prefix);
        ASSERT_THAT(points, SizeIs(151)) << before;
        EXPECT_LT(points.back().distanceTo(truth.back()), 0.005) << before;
        const double apart = points.back().distanceTo(points[points.size() - 2]);
        nearest = std::min(nearest, apart);
        EXPECT_GE(narrowestAngle(points, trueStation()), kStep / 10) << before;
    }
    RecordProperty("NearestAtTheEndMicrometres", static_cast<int>(nearest * 1e6));
}

TEST_F(ProfileScan, ShowsEachPointAsItComes)
{
    begin();
    play("expect Telescope is in position", "key F1");
    for (std::size_t count = 1; count <= 3; ++count)
    {
        waitForPoints(count);
        // Without the plural s the text fits 1 point as well as 2 points.
        play("expect " + std::to_string(count) + " point");
        EXPECT_NEAR(number(1), storedPoints().back().east, 0.001);
    }
}

// The laser pointer is on while the panel waits or is paused, and off while the scan measures.
TEST_F(ProfileScan, StopAndPauseNeitherLoseNorRepeatAPoint)
{
    begin();
    EXPECT_TRUE(instrument().IsLaserPointerActive());
    play("key F1");
    waitForPoints(10);
    EXPECT_FALSE(instrument().IsLaserPointerActive());

    play("expect F1 Stop", "key F1", "wait", "expect F1 Start", "key F1");
    waitForPoints(20);
    play("key F2", "wait", "expect Scan paused");
    EXPECT_TRUE(instrument().IsLaserPointerActive());
    EXPECT_THAT(storedPoints(), SizeIs(20));
    play("key F1");

    waitForPoints(60);
    // Stops with 60 of the 61 points stored and starts again, which must add the end without
    // repeating the point before it.
    play("key F1", "wait", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

// After the scan the telescope rests on the end at 250 gon, so a new start has nothing left to
// measure.
TEST_F(ProfileScan, AStartAtTheEndOfAFinishedProfileStoresNothingAndSaysWhy)
{
    begin();
    play("key F1", "wait", "key F1", "wait", "expect already holds this direction", "expect F1 Start");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));

    // Nor when it was turned by hand onto another point of the profile.
    play("aim 168.1891 255", "key F1", "wait");
    EXPECT_THAT(storedPoints(), SizeIs(61));

    // A scan that starts where a single point was just measured goes on from it.
    play("key Esc", "choose 3", "wait", "key F2", "key F2", "wait", "key F1", "key F1", "wait");
    // The single point at 150 gon takes the place of the first scanned one. Measured again, it
    // would make 62 points and break the pairing.
    EXPECT_THAT(storedPoints("KRB_2_"), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ProfileScan, AStartFromATelescopeTurnedBackByHandMeasuresOnlyWhatTheProfileLacks)
{
    const Points truth = trueScan();
    begin();
    play("key F1");
    // The ten points reach down to 105 gon, so of the sights from 135 on, those from 100 are new.
    waitForPoints(10);
    // Stopped, and turned back onto the fourth point: the scan goes on after the tenth.
    play("key F1", "wait", "aim 168.1891 135", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), truth));

    // Finished, and turned between the last two points: that one direction is new, the end is not.
    play("aim 168.1891 252.5", "key F1", "wait");
    Points points = storedPoints();
    // 252.5 gon is 2.5 from either neighbour, so it is new, and it is stored last, behind the end
    // of the first scan.
    ASSERT_THAT(points, SizeIs(truth.size() + 1));
    EXPECT_GT(points.back().distanceTo(truth.back()), 0.05);
    points.pop_back();
    EXPECT_THAT(points, Pointwise(IsWithin(0.005), truth));
}

// From 100 to 100.01 gon there are 20 steps of 0.0005, so 21 points. Neighbours this close must
// not be taken for one direction held already.
TEST_F(ProfileScan, AStepFinerThanTheTelescopeIsAimedMeasuresEveryDirection)
{
    begin();
    scanProfile("set 4 0", "set 6 100", "set 7 100.01", "set 2 0.0005");
    EXPECT_THAT(storedPoints(), SizeIs(21));
}

TEST_F(ProfileScan, AScanWithAnEndMeasuresEachDirectionOnceHoweverTheTelescopeComesToIt)
{
    // Each case fills one position: first and startFirst make the first scan, again makes the
    // later ones on the same panel.
    struct Case
    {
        const char* what;
        const char* scanType;
        const char* stage;
        /// The settings of the first scan.
        std::vector<std::string> first;
        /// After it; "stop at N" lets a scan without an end run until the position holds N points.
        std::vector<std::string> again;
        // What the position must hold in the end, counted over all scans of the case.
        std::size_t points;
        /// gon. No two lines of sight may be nearer than a tenth of it.
        double step;
        std::vector<std::string> startFirst{"key F1", "wait"};
    };
    const auto aimAndStart = [](const char* hz, const char* v) {
        return std::vector<std::string>{std::string("aim ") + hz + " " + v, "key F1", "wait"};
    };
    const auto join = [](std::vector<std::string> first, const std::vector<std::string>& then)
    {
        first.insert(first.end(), then.begin(), then.end());
        return first;
    };
    // Puts the settings in front of the start, so that the new step holds for the later scan and
    // not for the first.
    const auto withStep = [](const char* step, std::vector<std::string> then)
    {
        then.insert(then.begin(), {"key F3", std::string("set 2 ") + step, "key F1"});
        return then;
    };
    // Field 2 of the settings in the main menu is the kind of scan; in the panel's own settings it
    // is the step.
    const char* vertical = "set 2 0";
    const char* tube = "Excavation";
    const char* tilted = "Inner lining";
    // In the panel's settings field 1 is 1 for steps by distance, and fields 2 and 3 hold the step
    // in gon and in metres. Field 4 is 0 for rising angles, field 5 is 0 for no end, and fields 6
    // and 7 are start and end. Rising from 150 to 250 leads through the nadir, where the blind
    // zone leaves 7 of 21 directions.
    const std::vector<std::string> increasing{"set 4 0"};
    // Five directions: 390, 395, 0, 5 and 10.
    const std::vector<std::string> acrossNorth{"set 4 0", "set 6 390", "set 7 10"};
    const std::vector<std::string> withoutEnd{"set 5 0"};
    const std::vector<std::string> byDistance{"set 1 1", "set 3 0.25"};
    const std::vector<std::string> acrossNorthByDistance{"set 1 1", "set 3 0.25", "set 4 0", "set 6 390", "set 7 10"};
    const std::vector<std::string> fromTheStart = aimAndStart("168.1891", "150");
    // After a scan more than a tenth of a step off, each point has one of that scan beside it; a sight a hair off
    // either is still held.
    const std::vector<std::string> aHairOffOneBetween =
        join(aimAndStart("168.1891", "149.4"), aimAndStart("168.1891", "149.5"));
    // From 150.6 gon, 61 directions down to 250.6 are each 0.6 from a stored one and so new, which
    // makes 122. Those from 150.5 lie 0.1 from these and add none.
    const std::vector<std::string> aHairOffOneBefore =
        join(aimAndStart("168.1891", "150.6"), aimAndStart("168.1891", "150.5"));
    // From 389.4 the five directions up to 9.4 are new, while the end at 10 is held, which makes
    // 10.
    const std::vector<std::string> aHairOffOneBeforeNorth =
        join(aimAndStart("389.4", "100"), aimAndStart("389.5", "100"));
    // The last step, onto the end, is a fifth of a step.
    const std::vector<std::string> shortLastStep{"set 7 249"};
    // Five points from 150 gon end at 130, so the next list starts a hair off the fifth.
    const std::vector<std::string> stopAtFive{"aim 168.1891 150", "key F1", "stop at 5"};
    const std::vector<std::string> aHairOffToEight{"aim 168.1891 130.01", "key F1", "stop at 8"};
    // The counts follow from a first scan of 61 points and from holding a sight within a tenth of
    // the finer step. Steps of 2 give 151 directions, of which the 31 at whole tens are held: 61 +
    // 151 - 31 = 181. Steps of 130 from 147 add 147, 17 and 287 gon, which makes 64. Turned by 2.5
    // gon in Hz, a sight at zenith angle z moves by about 2.5 sin z. That is under 0.5 up to 12
    // gon, so the five sights nearest the zenith are held and 56 are new: 117.
    const std::vector<Case> cases{
        {"half the step, through the zenith", vertical, tube, {}, withStep("2.5", fromTheStart), 121, 2.5},
        {"a step that is no part of the first", vertical, tube, {}, withStep("2", fromTheStart), 181, 2},
        {"a coarser step", vertical, tube, {}, withStep("10", fromTheStart), 61, 10},
        {"a coarse step between two", vertical, tube, {}, withStep("130", aimAndStart("168.1891", "147")), 64, 5},
        {"a hair before the start", vertical, tube, {}, aimAndStart("168.1891", "149.99"), 61, 5},
        {"a hair after the start", vertical, tube, {}, aimAndStart("168.1891", "150.01"), 61, 5},
        {"a fiftieth of a step off", vertical, tube, {}, aimAndStart("168.1891", "149.9"), 61, 5},
        {"nearly a tenth of a step off", vertical, tube, {}, aimAndStart("168.1891", "149.6"), 61, 5},
        {"more than a tenth of a step off", vertical, tube, {}, aimAndStart("168.1891", "149.4"), 121, 5},
        {"half a step off", vertical, tube, {}, aimAndStart("168.1891", "147.5"), 121, 5},
        {"a hair off in Hz", vertical, tube, {}, aimAndStart("168.2", "150"), 61, 5},
        {"half a step off in Hz, held near the zenith", vertical, tube, {}, aimAndStart("170.6891", "150"), 117, 5},
        {"the zenith in another plane", vertical, tube, {}, aimAndStart("250", "0"), 91, 5},
        {"the start in the other face", vertical, tube, {}, aimAndStart("368.1891", "250"), 61, 5},
        {"the zenith in the other face", vertical, tube, {}, aimAndStart("368.1891", "0"), 61, 5},
        {"by distance, from the start", vertical, tube, byDistance, fromTheStart, 114, 2},
        {"by distance, a hair before the start", vertical, tube, byDistance, aimAndStart("168.1891", "149.99"), 114, 2},
        {"by distance, 0.1 gon before the start", vertical, tube, byDistance, aimAndStart("168.1891", "149.9"), 114, 2},
        {"by distance, in the other face", vertical, tube, byDistance, aimAndStart("368.1891", "250"), 114, 2},
        {"by distance, tilted", vertical, tilted, byDistance, aimAndStart("168.1891", "149.99"), 114, 2},
        {"by distance, across north", kHorizontalScan, tube, acrossNorthByDistance, aimAndStart("389.99", "100"), 11,
         2},
        {"out of the blind zone", vertical, tube, increasing, aimAndStart("168.1891", "200"), 7, 5},
        {"a tilted plane at half the step", vertical, tilted, {}, withStep("2.5", fromTheStart), 121, 2.5},
        {"a tilted plane from its start", vertical, tilted, {}, fromTheStart, 61, 5},
        {"across north at half the step", kHorizontalScan, tube, acrossNorth,
         withStep("2.5", aimAndStart("390", "100")), 9, 2.5},
        {"a hair before north", kHorizontalScan, tube, acrossNorth, aimAndStart("399.99", "100"), 5, 5},
        {"without an end, a hair off", vertical, tube, withoutEnd, aHairOffToEight, 8, 5, stopAtFive},
        {"without an end, where it stopped", vertical, tube, withoutEnd, {"key F1", "stop at 8"}, 8, 5, stopAtFive},
        {"a hair off a point stored between", vertical, tube, {}, aHairOffOneBetween, 121, 5},
        {"a hair off a point stored before the start", vertical, tube, {}, aHairOffOneBefore, 122, 5},
        {"across north, a hair off a point stored before the start", kHorizontalScan, tube, acrossNorth,
         aHairOffOneBeforeNorth, 10, 5},
        {"a hair off, with a short last step", vertical, tube, shortLastStep, aimAndStart("168.1891", "149.85"), 62, 5},
        {"increasing, a hair off", vertical, tube, increasing, aimAndStart("168.1891", "149.9"), 7, 5},
        {"the start in the other face, a hair off", vertical, tube, {}, aimAndStart("368.1891", "250.1"), 61, 5},
    };

    setUpStation();
    loadProjectForScanning();
    int position = 0;
    for (const Case& test : cases)
    {
        const std::string prefix = "KRB_" + std::to_string(++position) + "_";
        const auto playAll = [&](const std::vector<std::string>& lines)
        {
            for (const std::string& line : lines)
            {
                if (line.starts_with("stop at "))
                {
                    const std::size_t count = std::stoul(line.substr(8));
                    // A scan that ends by itself is no longer busy, which ends the loop even if
                    // the points never come.
                    while (storedPoints(prefix).size() < count && instrument().IsBusy())
                        play("wait 100");
                    play("key F1", "wait");
                }
                else
                    play(line);
            }
        };
        configure(test.scanType);
        chooseStage(test.stage);
        // Puts the default scan back before the case changes it, since the last case's settings
        // still hold. Field 3 may keep its old value, as it is not used while field 1 is 0.
        play("choose 3", "wait", "key F3", "set 1 0", "set 2 5", "set 4 1", "set 5 1", "set 6 150", "set 7 250");
        playAll(test.first);
        play("key F1", "wait");
        playAll(test.startFirst);
        playAll(test.again);

        const Points points = storedPoints(prefix);
        // A failure here does not end the loop, so position stays in step with the panel. As an
        // example, a scan from the zenith in another plane shares only the zenith with the first
        // and adds 30 points: 91.
        EXPECT_THAT(points, SizeIs(test.points)) << test.what;
        // Finds a doubled direction even where the count happens to be right.
        EXPECT_GE(narrowestAngle(points, trueStation()), test.step / 10) << test.what;
        play("key Esc");
    }
}

TEST_F(ProfileScan, GoesOnFromWhereTheTelescopeWasTurnedInAPause)
{
    begin();
    play("key F1");
    waitForPoints(2);
    play("key F2", "wait", "aim 168.1891 255", "key F1", "wait");

    const Points truth = trueScan();
    // 255 and 250 gon are the last two directions; the 57 skipped by the turn are not made up.
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {truth[0], truth[1], truth[59], truth[60]}));
}

TEST_F(ProfileScan, AStartThatComesBeforeTheTelescopeHasTurnedScansTheSameProfile)
{
    setUpStation();
    loadProjectForScanning();
    // No wait stands before F1, so the start comes while the telescope is still on its way.
    play("choose 3", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

TEST_F(ProfileScan, TakesItsLimitsFromTheTelescope)
{
    begin();
    play("key F3", "expect Vertical profile settings");
    EXPECT_EQ(caption(Key::F2), "");
    // F2 takes the telescope's angle into the field at hand, which is 6 and, after Down, 7.
    play("set 4 0", "set 6 0", "aim 168.1891 350", "key F2", "key Down", "aim 168.1891 10", "key F2");
    EXPECT_EQ(field(6), "350.0000");
    EXPECT_EQ(field(7), "10.0000");
    play("set 2 20", "key F1", "wait", "key F1", "wait");

    const Points truth = trueScan();
    // Rising by 20 gives 350, 370, 390 and 10 gon. The true scan falls, so its indices run
    // backwards from 40 to 28.
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {truth[40], truth[36], truth[32], truth[28]}));
}

// Stores the direction the telescope points in and then the end. 321 gon is past the end at 115,
// so no step comes between. From 369 a step of 40 would lead to 409, beyond 375, so the end takes
// its place.
TEST_F(ProfileScan, FromATelescopeTurnedByHandMeasuresOnlyAsFarAsTheEnd)
{
    struct Case
    {
        const char* start;
        const char* end;
        const char* step;
        double telescope;
        std::size_t endOfTrueScan;
    };
    setUpStation();
    loadProjectForScanning();
    int position = 0;
    // Beyond the end of the range, and within a step of the end of one that nearly closes the circle.
    for (const Case& test : {Case{"100", "115", "1", 321.0, 7}, Case{"0", "375", "40", 369.0, 35}})
    {
        play("choose 3", "wait");
        play("key F3", "set 4 0", std::string("set 6 ") + test.start, std::string("set 7 ") + test.end,
             std::string("set 2 ") + test.step, "key F1", "wait");
        play(StringC::Format("aim 168.1891 %.4f", test.telescope).ToStdString(), "key F1", "wait");

        const Points points = storedPoints("KRB_" + std::to_string(++position) + "_");
        ASSERT_THAT(points, SizeIs(2)) << test.telescope;
        const double zenithAngle =
            std::acos((points[0].height - trueStation().height) / points[0].distanceTo(trueStation()));
        // acos knows no side of the profile, so a sight at 321 gon comes out as 79.
        EXPECT_NEAR(GeoMath::ConvertAngleToGon(zenithAngle), 400.0 - test.telescope, 0.01);
        EXPECT_LT(points[1].distanceTo(trueScan()[test.endOfTrueScan]), 0.005);
        play("key Esc");
    }
}

TEST_F(ProfileScan, ADigitShortensTheStepAndNewSettingsLeaveTheTelescopeWhereItIs)
{
    begin();
    play("key F3", "set 2 50", "key F1", "wait", "key 2", "key F1");
    waitForPoints(2);
    play("key F1", "wait", "key F3", "set 2 130", "key F1", "wait", "key F1", "wait");

    const Points truth = trueScan();
    // The digit 2 makes the step 10 gon instead of 50: 150, 140, 130. The step of 130 then goes on
    // from there to 0 and 270, and the end at 250 replaces a sight at 140.
    EXPECT_THAT(storedPoints(),
                Pointwise(IsWithin(0.005), {truth[0], truth[2], truth[4], truth[30], truth[56], truth[60]}));
}

TEST_F(ProfileScan, WithoutAnEndGoesRoundUntilItIsStopped)
{
    begin();
    play("aim 0 100", "key F3", "set 2 50", "set 5 0", "key F1", "wait", "key F1");
    // A circle has eight directions 50 gon apart, so 20 points take the scan into a third round at
    // least.
    waitForPoints(20);
    play("expect F1 Stop");
    // The telescope was aimed at Hz 0, yet the first point lies in the plane of the profile, at
    // the zenith angle it was aimed to.
    EXPECT_LT(storedPoints().front().distanceTo(trueScan()[10]), 0.005);
}

TEST_F(ProfileScan, DistanceStepsKeepTheirSpacing)
{
    begin();
    scanProfile("set 1 1", "set 3 0.25");

    // The rock ahead is unknown, so a step may be off where the profile turns a corner.
    const Points points = storedPoints();
    std::vector<double> errors;
    // Leaves out the last step, which the end cuts short.
    for (std::size_t index = 1; index + 1 < points.size(); ++index)
        errors.push_back(std::abs(points[index].distanceTo(points[index - 1]) - 0.25));
    std::ranges::sort(errors);
    ASSERT_GT(errors.size(), 90U);
    // Nine tenths of the steps must keep within 2 cm. With 112 errors this is index 100, so eleven
    // larger ones may come from corners.
    EXPECT_LT(errors[errors.size() * 9 / 10], 0.02);
    EXPECT_LT(errors.back(), 0.25);
    EXPECT_LT(points.back().distanceTo(trueScan().back()), 0.005);
}

TEST_F(ProfileScan, TheTiltingStageGivesATiltedPlaneEvenWhenTheFirstDistancesFail)
{
    setUpStation();
    loadProjectForScanning();
    chooseStage("Inner lining");
    for (const int passing : {0, 1, 2})
        simulator().failNextDistance(TPI::MeasError::NoTarget, passing);
    play("choose 3", "wait", "key F1");
    // With 27 points stored and three distances lost, the scan is stopped about 30 directions in,
    // close to the zenith. It must find the same tilted plane again, and 61 - 3 leaves 58 points.
    waitForPoints(27);
    play("key F1", "wait", "key F1", "wait");

    ASSERT_THAT(storedPoints(), SizeIs(58));
    for (const ScanPoint& point : storedPoints())
    {
        // A point 2 m above the station must lie 2 * kTunnelGradient behind it.
        EXPECT_NEAR(point.stationing() - kInstrumentStationing,
                    -kTunnelGradient * (point.height - trueStation().height), 0.005)
            << point;
        EXPECT_LT(missOfRock(point), 0.005) << point;
    }
}

TEST_F(ProfileScan, SkipsADirectionWithoutADistanceAndSaysWhy)
{
    struct Case
    {
        const char* ignoreErrors;
        TPI::MeasError error;
        const char* status;
    };
    setUpStation();
    loadProjectForScanning();
    int position = 0;
    for (const Case& test : {Case{"0", TPI::MeasError::NoTarget, "no target"},
                             Case{"1", TPI::MeasError::WeakSignal, "No distance measured"},
                             Case{"1", TPI::MeasError::TooShort, "Distance too short ignored!"}})
    {
        configure(std::string("set 9 ") + test.ignoreErrors);
        play("choose 3", "wait");
        simulator().failNextDistance(test.error, 2);
        // Steps of 150 gon give three directions, 150, 0 and 250, of which one loses its distance.
        scanProfile("set 2 150");
        EXPECT_THAT(screen(), HasSubstr(test.status));
        EXPECT_THAT(storedPoints("KRB_" + std::to_string(++position)), SizeIs(2));
        play("key Esc");
    }
}

TEST_F(ProfileScan, ScansAShaftHorizontally)
{
    useSite("shaft");
    setUpStation();
    loadProjectForScanning();
    play("choose 1");
    EXPECT_THAT(screenState().rows[1].choices.value(), SizeIs(2));
    play(kHorizontalScan, "key F1", "choose 3", "wait");
    scanProfile("set 4 0", "set 6 0", "set 7 395");

    const Points points = storedPoints();
    // 0 to 395 gon is 79 steps of 5; one more would meet the first point again.
    ASSERT_THAT(points, SizeIs(80));
    for (std::size_t index = 0; index < points.size(); ++index)
    {
        const ScanPoint& point = points[index];
        const double azimuth = std::atan2(point.east - trueStation().east, point.north - trueStation().north);
        // remainder brings the difference into -200 to 200 gon, so 399.99 against 0 is 0.01 off
        // and not a whole circle.
        EXPECT_NEAR(std::remainder(GeoMath::ConvertAngleToGon(azimuth) - 5.0 * index, 400.0), 0.0, 0.05) << point;
        EXPECT_NEAR(point.height, trueStation().height, 0.003) << point;
        EXPECT_LT(missOfRock(point), 0.005) << point;
    }
    EXPECT_EQ(record("KRB_1_1_1", "TALveroPosInfo", "MeasMethod"), "Horizontal_Profile");
    EXPECT_EQ(caption(Key::F12), "Evaluate");
}

TEST_F(ProfileScan, RefusesAStepOfZeroOnlyWhileItIsInUse)
{
    begin();
    play("key F3", "set 2 0", "key F1", "expect step of zero", "key F1");
    // By distance the zero in field 2 no longer matters, but 0.0001 is refused as zero too.
    play("set 1 1", "set 3 0.0001", "key F1", "expect step of zero", "key F1");
    play("set 3 -0.5", "key F1", "expect F1 Start");

    // Changing the step mode stores the zero that is still in the other field.
    play("key F3", "set 1 0", "key Esc", "key Esc", "choose 3", "wait", "key F1", "expect step of zero", "wait");
    // A better step counts only once it is confirmed.
    play("key F1", "key F3", "set 1 1", "key Esc", "key F1", "expect step of zero", "wait");
    EXPECT_THAT(storedPoints(), IsEmpty());
}

TEST_F(ProfileScan, ARefusedStepKeepsTheAnglesTypedWithIt)
{
    begin();
    play("key F3", "set 6 140", "set 7 260", "set 2 0", "key F1", "expect step of zero", "key F1", "key Esc");
    play("key F3");
    // The step alone falls back to its old value.
    EXPECT_EQ(field(2), "5.0000");
    EXPECT_EQ(field(6), "140.0000");
    EXPECT_EQ(field(7), "260.0000");
}

TEST_F(ProfileScan, KeepsWhatIsTypedWhileTheTelescopeIsStillTurning)
{
    setUpStation();
    loadProjectForScanning();
    // The telescope arrives during the last wait, which must not overwrite what was typed before.
    play("choose 3", "wait 20", "key F3", "set 2 7", "wait");
    EXPECT_EQ(field(2), "7.0000");
}

TEST_F(ProfileScan, ASinglePointIsStoredOnceWithItsTextAndShownAsItself)
{
    begin();
    // A step of 300 gon scans just the start and the end, so the single point becomes the third.
    scanProfile("set 2 300");
    play("key Tab", "aim 168.1891 100", "key F2", "key F2", "wait", "set 4 Bolt 17");
    EXPECT_EQ(field(1), "100.0000");
    EXPECT_NEAR(number(3), trueScan()[10].distanceTo(trueStation()), 0.003);
    play("key F1", "expect 3 points stored");

    EXPECT_LT(storedPoints().back().distanceTo(trueScan()[10]), 0.005);
    EXPECT_EQ(record("KRB_1_1_3", "TALveroPoint", "IsSingle"), "1");
    EXPECT_EQ(record("KRB_1_1_3", "TALveroPoint", "Comment"), "Bolt 17");
    EXPECT_GT(number(3), 4.0) << "the right wall, not the left one where the scan ended";

    // Nothing is stored without a distance, after Esc, while the distance is still to come, or
    // once the telescope has been turned away from what it measured.
    play("key F2", "key F1", "expect No point stored");
    play("key F2", "key F2", "wait", "key Esc");
    play("key F2", "key F2", "key F1", "expect No point stored", "wait");
    play("key F2", "key F2", "wait", "aim 168.1891 90", "key F1", "expect No point stored");
    EXPECT_THAT(storedPoints(), SizeIs(3));

    // The scan goes on from 90 gon, and its point must take over neither the flag nor the text of
    // the single one.
    play("key F1", "wait");
    EXPECT_EQ(record("KRB_1_1_4", "TALveroPoint", "IsSingle"), "0");
    EXPECT_EQ(record("KRB_1_1_4", "TALveroPoint", "Comment"), "");
}

TEST_F(ProfileScan, ADistanceThatComesWhileTheTextIsTypedSpoilsNeither)
{
    begin();
    play("key F2", "key Esc", "key F2", "key F2", "key A", "wait", "key B", "key Enter");
    EXPECT_EQ(field(4), "AB");
    EXPECT_NE(field(3), "");
}

// A remark is stored with the first point of its position or profile, so Day shift, typed before
// there is one, must be kept until KRB_2_1_1 comes. Field 2 set to 1 makes it a remark on the
// position.
TEST_F(ProfileScan, RemarksGoToThePositionAtHandAlsoBeforeItsFirstPoint)
{
    begin();
    scanProfile("set 2 300");
    play("key F8", "set 1 Wet crown", "key F1", "key F8", "set 1 Night shift", "set 2 1", "key F1");
    play("key F8", "set 1 Never mind", "key Esc", "key Esc");

    play("choose 3", "wait", "key F8", "set 1 Day shift", "set 2 1", "key F1");
    // The step of 300 gon still holds from the first position, so two points are stored, each with
    // the text.
    play("key Tab", "set 5 Shotcrete", "key F1", "wait");

    EXPECT_EQ(query("SELECT point_id, name, value FROM records WHERE key = 'Comment' AND value != ''"),
              (Table{{"KRB_1_1_1", "TALveroPosInfo", "Night shift"},
                     {"KRB_1_1_1", "TALveroMeasInfo", "Wet crown"},
                     {"KRB_2_1_1", "TALveroPosInfo", "Day shift"},
                     {"KRB_2_1_1", "TALveroPoint_B", "Shotcrete"},
                     {"KRB_2_1_2", "TALveroPoint_B", "Shotcrete"}}));
}

TEST_F(ProfileScan, GoesOnAfterAReevaluationWhereItStopped)
{
    begin();
    play("key F1");
    waitForPoints(10);
    // The scan must take up the same profile at its eleventh point, 100 gon.
    play("key F1", "wait", "key F12", "wait", "key F6", "wait", "key F1", "wait", "key F1", "wait");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), trueScan()));
}

} // namespace
} // namespace QDX::Testing
