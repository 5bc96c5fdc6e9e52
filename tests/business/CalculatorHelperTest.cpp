/*
 * Checks the three calculator helpers of a project, which convert between grid and axis
 * coordinates and compare points with the design profile, together with the conversion to tunnel
 * metres. Each test of the fixture reads the sample tunnel afresh and may change its stage,
 * profiles or modes. Expected values come from the table of true points, from plain geometry, or
 * from another helper that must agree. The plain methods throw with a text that names the failed
 * step, while their try versions return false and leave the result as it was.
 */
#include "business/project/ProjectHelper.h"
#include "tests/support/AxisMatchers.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/SampleTunnel.h"
#include "tests/support/Throws.h"

#include <cmath>
#include <limits>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Testing;
using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;
using QDX::Calculations::IsAt;

// Grid origin, so far from the sample axes that no point of them lies square to it.
const ENHPoint kFarAway(0.0, 0.0, 0.0);
// The sample tunnel's axis ends at 2000, so this stationing has neither an axis nor a section.
const AxisPoint kBeyondTheEnd(2500.0, 0.0, 0.0);
/// The sample tunnel rises evenly as far as its summit.
const double kRise = std::atan(kTunnelGradient);

class SampleTunnel : public testing::Test
{
protected:
    // Read anew for each test, so a test can alter the project without touching the next one.
    SampleTunnel() { m_project.setProject(readProject(tunnelProjectFile())); }

    // The helpers are asked of the project at each call and not kept, so that a test which sets
    // another project or stage goes on with the helper that belongs to it.
    const AxisCalculatorHelper& bareAxis() const { return m_project.axisCalculatorHelper(); }
    const TalveroCalculatorHelper& scan() const { return m_project.talveroCalculatorHelper(); }
    SetoutCalculatorHelper& setout() const { return m_project.setoutCalculatorHelper(); }

    ProjectHelper m_project;
};

TEST_F(SampleTunnel, GivesEveryRowOfTheTrueScan)
{
    ASSERT_EQ(truePoints().size(), 61U);
    for (const TruePoint& truth : truePoints())
    {
        SCOPED_TRACE(truth.v);
        const ENHPoint& grid = truth.grid;
        const AxisPoint expected(truth.stationing, truth.offset1, truth.offset2);
        // The row is run both ways, grid to axis and axis to grid. The profile is then compared
        // with the calculated point, not the tabulated one, so the errors of both steps count
        // together.
        const AxisPoint point = scan().calculateAxisPointFullResults(grid).axisPoint;
        EXPECT_THAT(point, IsAt(expected, 0.0005));
        EXPECT_LT((scan().calculateToAbsolute(expected) - grid).length(), 0.0005);

        const auto results = scan().calculateToProfile(point);
        EXPECT_NEAR(results.distance, truth.profileDistance, 0.0005);
        EXPECT_NEAR(results.derolment, truth.derolment, 0.002);
        EXPECT_EQ(results.profileName, L"Standard");
    }
}

TEST_F(SampleTunnel, TellsWhatTheAxisDoesAtAPoint)
{
    // At 1335 the axis is 45 m into the arc of radius 450 that starts at 1290, so it has turned 45
    // / 450 = 0.1 rad since the arc began.
    const ENHPoint grid = scan().calculateToAbsolute({1335.0, 2.0, 1.0});
    AxisPointCalculationResults results;
    ASSERT_TRUE(scan().tryCalculateAxisPointFullResults(grid, results));
    EXPECT_NEAR(results.azimuth, 1.1, 1e-6);
    EXPECT_NEAR(results.longitudinalSlope, kRise, 1e-9);
    EXPECT_NEAR(results.transverseSlope, 4.0, 1e-6);
    EXPECT_NEAR(results.radius, 450.0, 1e-6);

    double slope = 0.0;
    EXPECT_TRUE(bareAxis().tryLongSlopeAtStationing(1335.0, slope));
    EXPECT_NEAR(slope, kRise, 1e-9);
}

TEST_F(SampleTunnel, OnlyTheStageHelpersTiltAndTurnTheSection)
{
    m_project.setCurrentConstructionStageById(L"lining");
    const AxisPoint crown(1100.0, 0.0, 5.0);
    const ENHPoint grid = scan().calculateToAbsolute(crown);
    // The crown stands square to the rising axis, so seen plumb it lies further back and a little
    // higher. With a rise of 3 percent, 5 m square to the axis are 5 * sin = 0.150 m back, at
    // 1099.850, and 5 / cos = 5.002 m above the axis there.
    const AxisPoint plumb(1100.0 - 5.0 * std::sin(kRise), 0.0,
                          AxisCalculatorHelper::denormalizeVerticalOffset(5.0, kRise));
    EXPECT_THAT(setout().calculateToAxis(grid), IsAt(crown, 1e-4));
    EXPECT_THAT(bareAxis().calculateToAxis(grid), IsAt(plumb, 1e-4));
    EXPECT_NEAR(AxisCalculatorHelper::normalizeVerticalOffset(plumb.verticalOffset, kRise), 5.0, 1e-12);

    // Without the tilt the setout helper must agree with the bare axis about the same grid point.
    setout().calcuationMode(AxisCalculationMode::AlwaysVertical);
    EXPECT_THAT(setout().calculateToAxis(grid), IsAt(plumb, 1e-4));

    // The mode only stops the tilt along the axis; the section still turns with the cross slope.
    // That is 4 percent here, so a point 5 m right and 0.2 m down lies on the turned horizontal,
    // at an offset of hypot(5, 0.2) = 5.004 m and height zero.
    const ENHPoint onCrossSlope = bareAxis().calculateToAbsolute({1400.0, 5.0, -0.2});
    EXPECT_THAT(setout().calculateToAxis(onCrossSlope), IsAt(AxisPoint(1400.0, std::hypot(5.0, 0.2), 0.0), 1e-6));
}

TEST_F(SampleTunnel, ThrowsBeyondTheAxis)
{
    // The bare axis works in plan, so its texts end in 2d; the stage helpers name the step without
    // it. The last case fails for want of a section at 2500, not for want of an axis.
    EXPECT_THAT([&] { bareAxis().calculateToAxis(kFarAway); }, ThrowsText("absCoordsToAxisCoords2d failed"));
    EXPECT_THAT([&] { bareAxis().calculateToAbsolute(kBeyondTheEnd); }, ThrowsText("axisCoordsToAbsCoords2d failed"));
    EXPECT_THAT([&] { bareAxis().HeadingStationingToTunnelmeter3d(2500.0); }, ThrowsText("stationing2dTo3d failed"));
    EXPECT_THAT([&] { scan().calculateToAxis(kFarAway); }, ThrowsText("absCoordsToAxisCoords failed"));
    EXPECT_THAT([&] { setout().calculateToAbsolute(kBeyondTheEnd); }, ThrowsText("axisCoordsToAbsCoords failed"));
    EXPECT_THAT([&] { scan().calculateToProfile(kBeyondTheEnd); }, ThrowsText("thprof not defined at stng"));
}

TEST_F(SampleTunnel, AFailedTryLeavesItsResultAlone)
{
    // A shaft's calculator writes its output even when it fails.
    m_project.setProject(readProject(shaftProjectFile()));
    // Distinct values other than zero, so that a result that was cleared shows as well as one that
    // was overwritten.
    const AxisPoint before(1.0, 2.0, 3.0);
    AxisPointCalculationResults full{before};
    ENHPoint grid = kFarAway;
    ProfileCalculationResults onProfile{1.0, 2.0, L"before"};
    double slope = 1.0;

    EXPECT_FALSE(scan().tryCalculateToAxis(kFarAway, full.axisPoint));
    EXPECT_FALSE(bareAxis().tryCalculateAxisPointFullResults(kFarAway, full));
    EXPECT_FALSE(scan().tryApplyRadialOffset(kBeyondTheEnd, 1.0, full.axisPoint));
    EXPECT_FALSE(setout().tryCalculateToAbsolute(kBeyondTheEnd, grid));
    EXPECT_FALSE(scan().tryCalculateToProfile(kBeyondTheEnd, onProfile));
    EXPECT_FALSE(bareAxis().tryLongSlopeAtStationing(2500.0, slope));

    // A tolerance of zero: the values must be untouched, not merely close.
    EXPECT_THAT(full.axisPoint, IsAt(before, 0.0));
    EXPECT_TRUE(grid == kFarAway);
    EXPECT_EQ(onProfile.profileName, L"before");
    EXPECT_EQ(slope, 1.0);
}

TEST_F(SampleTunnel, GivesNoProfileFiguresForWhatIsNotANumberOrAbsurdlyFar)
{
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    const AxisPoint before(1.0, 2.0, 3.0);
    const AxisPoint onTheWall(1100.0, 5.0, 0.5);
    ProfileCalculationResults onProfile{1.0, 2.0, L"before"};
    AxisPoint moved = before;
    // The last two points are finite. Squaring 1e155 overflows a double, but 1e50 squared does
    // not, so a check for infinity after the calculation would let that one through.
    for (const AxisPoint& point :
         {AxisPoint(1100.0, kNaN, 0.5), AxisPoint(1100.0, kInfinity, 0.5), AxisPoint(1100.0, 5.0, -kInfinity),
          AxisPoint(kNaN, 5.0, 0.5), AxisPoint(1100.0, 1e50, 0.5), AxisPoint(1100.0, 5.0, 1e155)})
    {
        SCOPED_TRACE(testing::Message() << point.stationing << " " << point.horizontalOffset << " "
                                        << point.verticalOffset);
        EXPECT_FALSE(scan().tryCalculateToProfile(point, onProfile));
        EXPECT_FALSE(scan().tryApplyRadialOffset(point, 0.3, moved));
    }
    // Here the point is good and the correction is not, which must fail just the same.
    EXPECT_FALSE(scan().tryApplyRadialOffset(onTheWall, kNaN, moved));
    EXPECT_FALSE(scan().tryApplyRadialOffset(onTheWall, -kInfinity, moved));
    EXPECT_EQ(onProfile.profileName, L"before");
    EXPECT_THAT(moved, IsAt(before, 0.0));

    // An absurd correction still moves the point, so that the rock is not taken for the reflector; the point it gives
    // gets no profile figures.
    AxisPoint farOut;
    ASSERT_TRUE(scan().tryApplyRadialOffset(onTheWall, 1e300, farOut));
    // Taken with hypot, because the square of 1e300 would overflow.
    EXPECT_GT(std::hypot(farOut.horizontalOffset, farOut.verticalOffset), 1e299);
    EXPECT_FALSE(scan().tryCalculateToProfile(farOut, onProfile));
}

TEST_F(SampleTunnel, ComparesWithTheProfileAtThePointsOwnStationing)
{
    // The wall moves out by 0.15 m per metre of stationing in the widening: 6.5 at 1340 and 7.25
    // at 1345. It is 8.0 in the full lay-by at 1380 and is coming back in at 1415.
    const std::pair<double, double> rightWalls[] = {{1100, 5.0}, {1340, 6.5}, {1380, 8.0}, {1415, 5.75}, {1345, 7.25}};
    for (const auto& [stationing, wall] : rightWalls)
    {
        const AxisPoint point(stationing, 5.5, 0.5);
        // Positive is outside the contour: 5.5 - 5.0 = 0.5 at 1100, and 5.5 - 6.5 = -1.0 at 1340.
        // At 1380 the wall is 2.5 m away, yet -2.1 is expected, because another part of the
        // contour is nearer.
        EXPECT_NEAR(scan().calculateToProfile(point).distance, std::max(5.5 - wall, -2.1), 0.001) << stationing;
        EXPECT_THAT(scan().applyRadialOffset({stationing, wall, 0.5}, 0.3),
                    IsAt(AxisPoint(stationing, wall + 0.3, 0.5), 0.001));
    }
}

TEST_F(SampleTunnel, AProfileWithoutAContourIsNoProfile)
{
    const AxisPoint point(1100.0, 5.5, 0.5);
    // An element that starts and ends at the same place, so two of them still enclose nothing.
    const auto dot =
        std::make_shared<TheoreticalProfileElement>(TheoreticalProfileElementType::Straight, 1.0, 1.0, 1.0, 1.0, 0.0);
    for (const TheoreticalProfile::Elements& elements : {TheoreticalProfile::Elements{}, {dot, dot}})
    {
        m_project.currentConstructionStage()->theoreticalProfiles()[0]->elements(elements);
        EXPECT_THAT([&] { scan().calculateToProfile(point); }, ThrowsText("thprof not defined at stng"));
        EXPECT_THAT([&] { scan().applyRadialOffset(point, 0.1); }, ThrowsText("thprof not defined at stng"));
        // This call reports nothing when there is no contour; the failure shows at the first use
        // of the search vector, which was left unset.
        setout().initializeSearchVectorRadialToThProf(point);
        EXPECT_THAT([&] { setout().searchVectorToAbsolute(0.0); }, ThrowsText("search vector not set"));
    }
}

TEST_F(SampleTunnel, FollowsEachKindOfSearchVector)
{
    EXPECT_THROW(setout().searchVectorToAbsolute(0.0), std::runtime_error);
    // Goes 2 m along the current search vector and expresses the place in axis coordinates again.
    const auto twoMetresOn = [&] { return setout().calculateToAxis(setout().searchVectorToAbsolute(2.0)); };

    setout().initializeSearchVectorAxisParallel({1300.0, 1.0, 2.0});
    EXPECT_THAT(twoMetresOn(), IsAt(AxisPoint(1302.0, 1.0, 2.0), 1e-4));
    // Offsets count from the start of the vector: 1310 - 1300 = 10, 1.5 - 1 = 0.5 and 1 - 2 = -1.
    const auto offsets = setout().searchVectorToOffsets(setout().calculateToAbsolute({1310.0, 1.5, 1.0}));
    EXPECT_THAT(AxisPoint(offsets.forward, offsets.horizontalOffset, offsets.verticalOffset),
                IsAt(AxisPoint(10.0, 0.5, -1.0), 1e-4));

    // From (1, 2) to (4, 6) is 5 m, so 2 m along it add 2 * 3 / 5 = 1.2 and 2 * 4 / 5 = 1.6. The
    // distance is in metres, not a share of the line.
    setout().initializeSearchVectorStraight({1300.0, 1.0, 2.0}, {1300.0, 4.0, 6.0});
    EXPECT_THAT(twoMetresOn(), IsAt(AxisPoint(1300.0, 2.2, 3.6), 1e-4));

    setout().initializeSearchVectorRadialToThProf({1100.0, -5.0, 0.0});
    // This one fails, and the vector set just before must stay in force: 2 m outwards from the
    // left wall at -5 is -7.
    setout().initializeSearchVectorRadialToThProf(kBeyondTheEnd);
    EXPECT_THAT(twoMetresOn(), IsAt(AxisPoint(1100.0, -7.0, 0.0), 1e-4));
}

TEST_F(SampleTunnel, ShowsTunnelMetresOnRequest)
{
    const auto tunnelmeter = [&]() -> const TunnelmeterHelper& { return m_project.tunnelmeterHelper(); };
    EXPECT_EQ(tunnelmeter().displayStngValue(1300.0), 1300.0);

    m_project.setCurrentStationingCalculationMode(StationingCalculationMode::Tunnelmeter3d);
    const double shown = tunnelmeter().displayStngValue(1300.0);
    // A tunnel metre is measured along the slope: 100 m in plan with 3 m of rise are 100.045 m.
    EXPECT_NEAR(shown - tunnelmeter().displayStngValue(1200.0), std::hypot(100.0, 3.0), 1e-6);
    EXPECT_NEAR(tunnelmeter().internalStngValue(shown), 1300.0, 1e-6);
    EXPECT_EQ(bareAxis().HeadingStationingToTunnelmeter3d(1300.0), shown);
    EXPECT_NEAR(bareAxis().Tunnelmeter3dToHeadingStationing(shown), 1300.0, 1e-6);
    // Off the axis the display falls back to the plain stationing, where the conversion of the
    // bare axis throws.
    EXPECT_EQ(tunnelmeter().displayStngValue(2500.0), 2500.0);

    m_project.setCurrentStationingCalculationMode(StationingCalculationMode{2});
    EXPECT_THAT([&] { tunnelmeter().displayStngValue(1300.0); }, ThrowsText("invalid stationing mode"));
    EXPECT_THAT([&] { tunnelmeter().internalStngValue(1300.0); }, ThrowsText("invalid stationing mode"));
}

TEST(SampleShaft, ComparesAPointWithItsCircle)
{
    ProjectHelper project;
    project.setProject(readProject(shaftProjectFile()));
    const auto& scan = project.talveroCalculatorHelper();
    // The point is hypot(2.7, 3.6) = 4.5 m from the centre of the shaft, which is 0.5 m outside
    // its circle of radius 4.
    const AxisPoint point = scan.calculateToAxis({2684975.5 + 2.7, 1171890.25 + 3.6, 700.0});
    EXPECT_THAT(point, IsAt(AxisPoint(60.0, 2.7, 3.6), 1e-6));
    EXPECT_NEAR(scan.calculateToProfile(point).distance, 0.5, 1e-6);
}

} // namespace
} // namespace QDXApplicationsBusiness
