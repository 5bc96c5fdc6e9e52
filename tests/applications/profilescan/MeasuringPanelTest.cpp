/*
 * Compares what the measuring panel shows, in numbers and on its map, with the true geometry of
 * the simulated site. A test scans or takes one corrected point, moves through the tabs with the
 * Tab key, and reads the fields by number or the drawing through SectionMap. The tabs follow each
 * other as coordinates, design values and map, and then start over, so a test must keep count of
 * its Tab keys. Field numbers mean different things on different tabs.
 */
#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"
#include "tests/applications/profilescan/SectionMap.h"

#include <cmath>

namespace QDX::Testing
{
namespace
{

using GUI::Colour;
using GUI::Symbol;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr double kAllowed = 0.005;

class MeasuringPanel : public ScanTest
{
protected:
    static constexpr const char* kVertical = "set 4 0";
    static constexpr const char* kRadial = "set 4 1";

    // Built from the screen at the moment of the call. A map kept in a variable does not follow
    // later keys or points.
    SectionMap map() { return SectionMap(screenState()); }

    void beginStringOnTheMap()
    {
        // The sight is level and meets the right wall, which is the direction of truePoints()[10]
        // in the tests below. Two Tab keys lead from the coordinates to the map.
        begin(kStringScan);
        play("aim 168.1891 100", "key Tab", "key Tab");
    }

    void measureWith(const char* correction, const std::string& value)
    {
        // The first F1 closes the setup and the second one measures. The tab that was open stays
        // open, so callers can read the map at once.
        play("key F4", correction, "set 5 " + value, "key F1", "key F1", "wait");
    }

    /// Level and plumb from the axis, without any use of the cross slope.
    static SectionMap::Point onTheMap(const TruePoint& point)
    {
        // A level sight of 4 m at 100 gon gives x = 0.8033 + 4 = 4.8033, right of the axis. At 300
        // gon the sine is -1 and x is -3.1967, left of it.
        constexpr double kStationRightOfAxis = 0.8033;
        constexpr double kAxisHeight = 621.66;
        return {kStationRightOfAxis + point.distance * std::sin(GeoMath::ConvertAngleToRadians(point.v)),
                point.grid.height - kAxisHeight};
    }
};

TEST_F(MeasuringPanel, ShowsTheCoordinatesOfEachPointAsItComes)
{
    begin();
    EXPECT_EQ(field(1), "");
    play("expect Vertical profile", "expect 0 points stored", "key F1");

    std::size_t count = 0;
    for (const ScanPoint& truth : trueScan())
    {
        // Stopping at each count lets the panel be read while that point is still the latest one.
        // Waiting for the whole scan would show just the last.
        waitForPoints(++count);
        play("expect " + std::to_string(count) + (count == 1 ? " point stored" : " points stored"));
        EXPECT_LT(truth.distanceTo({"", number(1), number(2), number(3)}), kAllowed) << screen();
    }
}

TEST_F(MeasuringPanel, HoldsEachPointAgainstTheDesignAsItComes)
{
    begin();
    play("key Tab", "expect Design profile: ---", "key F1");

    std::size_t count = 0;
    for (const TruePoint& truth : truePoints())
    {
        waitForPoints(++count);
        SCOPED_TRACE(screen());
        EXPECT_NEAR(number(1), truth.profileDistance, kAllowed);
        EXPECT_NEAR(number(2), truth.stationing, kAllowed);
        EXPECT_NEAR(number(3), truth.offset1, kAllowed);
        EXPECT_NEAR(number(4), truth.offset2, kAllowed);
    }
    play("expect Design profile: Standard");
    // Without its first letter the word is found whether it is written with a capital or not.
    EXPECT_THAT(screen(), Not(HasSubstr("orrection")));
}

TEST_F(MeasuringPanel, DrawsTheRockRoundTheDesignProfileAsTheTunnelStands)
{
    begin();
    play("key Tab", "key Tab", "key F1");
    waitForPoints(2);
    // The grey line has a corner for each point so far, which shows that it grows during the scan
    // and not at its end.
    EXPECT_THAT(map().corners(Colour::Grey), SizeIs(2));
    play("wait");

    const SectionMap section = map();
    const std::vector<TruePoint> truth = truePoints();
    const std::vector<SectionMap::Point> dots = section.markers(Symbol::Dot);
    // The dots come in the order of the scan, with the current point once more at the end. That is
    // why the loop below can pair dots and true points by index.
    ASSERT_THAT(dots, SizeIs(truth.size() + 1)) << "the last point is the current one too";
    for (std::size_t i = 0; i < truth.size(); ++i)
    {
        EXPECT_LT(SectionMap::distance(dots[i], onTheMap(truth[i])), kAllowed) << truth[i].v;
        EXPECT_NEAR(section.distanceToDesign(dots[i]), std::abs(truth[i].profileDistance), kAllowed) << truth[i].v;
    }
    EXPECT_EQ(SectionMap::distance(section.marker(Symbol::Cross), {}), 0.0);
}

TEST_F(MeasuringPanel, DrawsEachParallelAloneAndInItsOwnDesignProfile)
{
    begin();
    play("key Tab", "key F1", "wait", "key F4", "set 2 1", "set 5 1330", "set 6 1340", "set 7 10", "key F1", "wait");
    // F3 and Esc open and close a setup, which leads from the question at the end of the series
    // back to the panel. The parallels at 1330 and 1340 are profiles 2 and 3, so the panel now
    // shows the one at 1340.
    play("key F3", "key Esc", "expect Parallel vertical profiles", "expect Standard - Lay-by");
    const double toProfile = number(1);

    play("key Tab");
    const std::vector<SectionMap::Point> dots = map().markers(Symbol::Dot);
    ASSERT_THAT(dots, SizeIs(profile(3).size() + 1));
    EXPECT_NEAR(map().distanceToDesign(dots.back()), toProfile, kAllowed);
    for (const SectionMap::Point dot : dots)
        EXPECT_LT(map().distanceToDesign(dot), 0.3);
}

TEST_F(MeasuringPanel, KeepsWhatIsBeingTypedWhilePointsComeIn)
{
    begin();
    play("key Tab", "key F1", "key Enter", "key W");
    // The comment is begun before the second point arrives and finished after it. It therefore
    // belongs to the third point, and the second must stay without one.
    waitForPoints(2);
    play("key 2", "key Enter");
    waitForPoints(4);

    EXPECT_EQ(record("KRB_1_1_2", "TALveroPoint", "Comment"), "");
    EXPECT_EQ(record("KRB_1_1_3", "TALveroPoint", "Comment"), "W2");
    EXPECT_LT(storedPoints()[3].distanceTo(trueScan()[3]), kAllowed) << "a typed digit must not change the step";
}

TEST_F(MeasuringPanel, ComesBackOnTheMapEvenAfterSwitchingOff)
{
    begin();
    play("key Tab", "key Tab");
    restart();
    play("choose 1", "choose 3", "wait");
    EXPECT_TRUE(screenState().drawing);
}

TEST_F(MeasuringPanel, HasAMapOnlyForAScanAcrossTheAxis)
{
    begin(kHorizontalScan);
    play("expect Horizontal profile");
    EXPECT_THAT(screenState().tabs, SizeIs(1));
}

TEST_F(MeasuringPanel, DrawsAShaftInPlanWhereAPoleHasNoLength)
{
    useSite("shaft");
    begin();
    EXPECT_THAT(screenState().tabs, SizeIs(1));

    play("key Esc");
    configure(kHorizontalScan);
    play("choose 3", "wait", "key Tab", "key Tab", "key F1", "wait");
    const SectionMap::Point dot = map().markers(Symbol::Dot).back();
    const ScanPoint last = storedPoints().back();
    // Subtracting the east and north of the shaft's axis puts the point in the plan, whose origin
    // is that axis. The design circle lies 4 m from it.
    EXPECT_LT(SectionMap::distance(dot, {last.east - 2684975.5, last.north - 1171890.25}), kAllowed);
    EXPECT_NEAR(map().distanceToDesign({}), 4.0, kAllowed);

    play("key Esc");
    configure(kStringScan);
    play("choose 3", "wait");
    // The telescope still points where the horizontal scan ended, so the dot must not move. Seen
    // from above, a vertical pole shrinks to a point, and no orange line is drawn.
    measureWith(kVertical, "1.5");
    EXPECT_LT(SectionMap::distance(map().marker(Symbol::Dot), dot), kAllowed);
    EXPECT_THAT(map().corners(Colour::Orange), IsEmpty());
}

TEST_F(MeasuringPanel, DrawsAVerticalCorrectionAsAPoleDownToTheFloorOrUpToTheRoof)
{
    const TruePoint reflector = truePoints()[10];
    beginStringOnTheMap();
    // The pole ends at top.y - length: 1.2 puts its end 1.2 m below the reflector, and -2.0 puts
    // it 2 m above.
    for (const double length : {1.2, -2.0})
    {
        measureWith(kVertical, std::to_string(length));
        const SectionMap::Point top = onTheMap(reflector);
        const std::vector<SectionMap::Point> pole = map().corners(Colour::Orange);
        ASSERT_THAT(pole, SizeIs(2));
        EXPECT_LT(SectionMap::distance(map().marker(Symbol::Dot), top), kAllowed);
        EXPECT_LT(SectionMap::distance(pole[0], top), kAllowed);
        EXPECT_LT(SectionMap::distance(pole[1], {top.x, top.y - length}), kAllowed);

        // The tab after the map is the first one again, with the coordinates of the rock instead
        // of the reflector. The two Tab keys further down bring the map back for the next round.
        play("key Tab");
        EXPECT_NEAR(number(3), reflector.grid.height - length, kAllowed);
        play("key Tab", "expect Vertical correction");
        EXPECT_EQ(number(6), length);
        play("key Tab");
    }
}

TEST_F(MeasuringPanel, DrawsARadialCorrectionAsACircleAndShowsTheOffsetsOfTheRock)
{
    const TruePoint reflector = truePoints()[10];
    beginStringOnTheMap();
    measureWith(kRadial, "0.3");

    const std::vector<SectionMap::Point> circle = map().corners(Colour::Orange);
    EXPECT_THAT(circle, Not(IsEmpty()));
    for (const SectionMap::Point corner : circle)
        EXPECT_NEAR(SectionMap::distance(corner, onTheMap(reflector)), 0.3, kAllowed);

    play("key Tab", "key Tab", "expect Radial correction");
    // The wall is upright here, so 0.3 m outwards adds to the distance from the profile and to the
    // first offset in full, and leaves the second as it was.
    EXPECT_NEAR(number(1), reflector.profileDistance + 0.3, kAllowed);
    EXPECT_NEAR(number(3), reflector.offset1 + 0.3, kAllowed);
    EXPECT_NEAR(number(4), reflector.offset2, kAllowed);
}

TEST_F(MeasuringPanel, ShowsTheRockBeyondACornerTheCorrectionFartherFromTheCorner)
{
    // Where the left wall meets the floor; the rock there lies beyond both.
    constexpr double kCornerOffset1 = -5.0;
    constexpr double kCornerOffset2 = -1.6;
    beginStringOnTheMap();
    // Past 200 gon the sight points at the left wall, here 15.5 gon below level, which is 300 on
    // that side.
    play("aim 168.1891 284.5");
    measureWith(kRadial, "0.1");

    play("key Tab", "key Tab", "expect Radial correction");
    EXPECT_LT(number(3), kCornerOffset1);
    EXPECT_LT(number(4), kCornerOffset2);
    // Beyond a corner the nearest part of the profile is the corner itself. Overshoots of 0.03 and
    // 0.04 m, for example, must show as a distance of 0.05 m.
    EXPECT_NEAR(std::hypot(number(3) - kCornerOffset1, number(4) - kCornerOffset2), number(1), 0.001) << screen();
}

} // namespace
} // namespace QDX::Testing
