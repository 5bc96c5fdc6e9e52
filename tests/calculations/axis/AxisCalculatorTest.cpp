/*
 * Converts points between the grid and stationing with offsets, and checks the results against
 * plain geometry or by going there and back. An AxisBuilder lays out plan and gradient piece by
 * piece and hands over a calculator; toAxis and toGrid wrap the two conversions. Where an
 * independent truth is needed, a second builder stops at the stationing in question and its end
 * point is the expected one. Many tests look at joints, ends and kinks, where a point may suit two
 * elements or none. The last one feeds in arbitrary numbers and asks for finite results.
 */
#include "calculations/axis/AxisCalculator.h"

#include "calculations/axis/AxisDefinitionFactory.h"
#include "tests/support/AxisBuilder.h"
#include "tests/support/AxisMatchers.h"

#include <array>
#include <numbers>
#include <optional>
#include <random>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using Testing::AxisBuilder;
using testing::DoubleNear;
using testing::Optional;
using testing::Pointwise;

// Names for the flag that picks the section: upright, or square to the sloping axis.
constexpr bool kVertical = false;
constexpr bool kPerpendicular = true;
constexpr double kEast = 2683026.06;
constexpr double kNorth = 5298765.4;

// The last argument lets the transverse slope turn the offsets, which matters on an axis that has
// such a slope.
std::optional<AxisPoint> toAxis(const AxisCalculator& axis, const ENHPoint& point, bool section = kVertical)
{
    AxisPoint result;
    return axis.enhPointToAxisPoint(point, result, section, true) ? std::optional(result) : std::nullopt;
}

// A refused conversion marks the test as failed but still returns a point, so the caller runs on.
ENHPoint toGrid(const AxisCalculator& axis, const AxisPoint& point, bool section = kVertical)
{
    ENHPoint result;
    EXPECT_TRUE(axis.axisPointToEnhPoint(point, result, section, true));
    return result;
}

/// Goes round the tunnel wall at that stationing, in both sections.
void expectRoundTrips(const AxisCalculator& axis, double stationing, double tolerance = kHundredthOfMillimetre)
{
    // On the axis, then to the right above it and to the left below it. Both ways must use the
    // same section, since on a slope the offsets of one do not fit the other.
    for (const bool section : {kVertical, kPerpendicular})
        for (const AxisPoint& point :
             {AxisPoint(stationing, 0, 0), AxisPoint(stationing, 6, 5), AxisPoint(stationing, -7, -2)})
            EXPECT_THAT(toAxis(axis, toGrid(axis, point, section), section), Optional(IsAt(point, tolerance)))
                << "perpendicular " << section;
}

/// Azimuth, radius, longitudinal slope in radians and percent, transverse slope in radians and percent.
using Properties = std::array<double, 6>;

bool propertiesAt(const AxisCalculator& axis, double stationing, Properties& p)
{
    return axis.axisPropertiesAtStationing(stationing, p[0], p[1], p[2], p[3], p[4], p[5]);
}

TEST(AxisCalculator, FollowsAnyArcUpToTheFullCircle)
{
    // Half a circle, more than half, a centimetre short of the full circle and the full one. A
    // negative radius turns left.
    for (const double radius : {300.0, -300.0})
        for (const double length : {300 * pi, 1400.0, 600 * pi - 0.01, 600 * pi})
        {
            SCOPED_TRACE(testing::Message() << "radius " << radius << ", length " << length);
            AxisBuilder design(kEast, kNorth, 0.7);
            // On the full circle the arc starts and ends at the same place in plan. The grade of 3
            // percent puts its end 56.5 m above its start, which tells the two apart.
            const AxisCalculator axis = design.straight(50).arc(radius, length).straight(50).rising(3).calculator();
            // Shows that no element was refused or split.
            EXPECT_EQ(design.axis()->getNumHoralSegments(), 3U);

            // The same arc cut at 700 m, so that it ends at stationing 750. The height there is
            // 100 plus 3 percent of 750, which is 122.5.
            const AxisBuilder truth = AxisBuilder(kEast, kNorth, 0.7).straight(50).arc(radius, 700);
            EXPECT_THAT(toGrid(axis, {750, 0, 0}), IsAtGrid({truth.east(), truth.north(), 122.5}));
            // Includes points a tenth of a millimetre from the joints, where the straights compete
            // with the arc.
            for (const double along : {0.0, 0.0001, 700.0, length - 0.0001, length})
                expectRoundTrips(axis, 50 + along);
        }
}

TEST(AxisCalculator, HalfCircleKeepsItsShapeWhenItsStartIsRounded)
{
    // Six directions, a radian apart.
    for (double azimuth = 0.1; azimuth < 6; ++azimuth)
    {
        const AxisBuilder truth = AxisBuilder(kEast, kNorth, azimuth).straight(50).arc(60, 30 * pi);
        // The ends of a half circle are a full diameter apart, here 120 m. Rounding can push them
        // slightly farther, where no circle of radius 60 passes through both, and the arc has to
        // keep its shape even so.
        const AxisCalculator axis =
            AxisBuilder(kEast, kNorth, azimuth).rounded().straight(50).arc(60, 60 * pi).rising(0).calculator();
        // Half way round, where the arc is farthest from its chord and an error in its shape shows
        // most.
        EXPECT_THAT(toGrid(axis, {50 + 30 * pi, 0, 0}), IsAtGrid({truth.east(), truth.north(), 100}, 0.0015));
    }
}

TEST(AxisCalculator, FollowsClothoidsBetweenAnyRadiiAtGridCoordinates)
{
    // Zero stands for a straight. The radii run from almost equal ones, where the clothoid is
    // nearly an arc, to a sharp change within 100 m.
    const std::pair<double, double> radii[] = {{305, 300},  {-300, -305}, {300.001, 300},
                                               {1500, 600}, {0, -20},     {20, 0}};
    for (const auto& [from, to] : radii)
    {
        SCOPED_TRACE(testing::Message() << from << " to " << to);
        const AxisCalculator axis = AxisBuilder(kEast, kNorth, 4).element(from, to, 100).rising(0).calculator();

        // The curvature changes evenly along a clothoid, not the radius. From 1500 to 600 it is
        // 0.00107 at 40 m, a radius of 937.5 m; from a straight to -20 it is -0.02, a radius of
        // -50 m.
        const double radiusAt40 = 1 / std::lerp(from == 0 ? 0 : 1 / from, to == 0 ? 0 : 1 / to, 0.4);
        const AxisBuilder truth = AxisBuilder(kEast, kNorth, 4).element(from, radiusAt40, 40);
        EXPECT_THAT(toGrid(axis, {40, 0, 0}), IsAtGrid({truth.east(), truth.north(), 100}));
        for (const double stationing : {0.0, 0.00005, 40.0, 77.0, 99.99995, 100.0})
            expectRoundTrips(axis, stationing);
    }
}

TEST(AxisCalculator, PointPastAnEndFailsRatherThanGoToAFarElement)
{
    // The arc turns by 3 radians, so the last straight runs back past the start some 115 m to the
    // side. A point short of the start has a foot on that straight, which must not be given as the
    // answer.
    const AxisCalculator axis = AxisBuilder().straight(100).arc(50, 150).straight(300).rising(0).calculator();
    for (const bool section : {kVertical, kPerpendicular})
    {
        // The limit lies between these two: 0.4 mm before the start still counts as stationing 0,
        // while 0.6 mm is refused.
        EXPECT_THAT(toAxis(axis, {2, -0.0004, 100}, section), Optional(IsAt({0, 2, 0})));
        EXPECT_FALSE(toAxis(axis, {2, -0.0006, 100}, section));

        // Starts with arbitrary values, to show that the refusal leaves them alone.
        AxisPoint untouched(1, 2, 3);
        EXPECT_FALSE(axis.enhPointToAxisPoint({2, -1, 100}, untouched, section, true));
        EXPECT_THAT(untouched, IsAt({1, 2, 3}));
    }
}

TEST(AxisCalculator, PointPastTheEndOfTheGradientFails)
{
    AxisBuilder design;
    // The gradient covers stationing 10 to 110, while the plan runs on to about 357.
    design.straight(100).arc(50, 50 * pi).straight(100).kink(10, 100).kink(110, 101);
    for (const bool section : {kVertical, kPerpendicular})
    {
        EXPECT_THAT(toAxis(design.calculator(), {1, 9.9996, 100}, section), Optional(IsAt({10, 1, 0})));
        EXPECT_FALSE(toAxis(design.calculator(), {1, 9.99, 100}, section));
        // This point is 1 m beside the returning straight, near stationing 307, where there is no
        // gradient. The first straight has one at that place but is 99 m away and must not step
        // in.
        EXPECT_FALSE(toAxis(design.calculator(), {99, 50, 101}, section));
    }
}

TEST(AxisCalculator, PointOutsideACornerBelongsToTheCorner)
{
    AxisBuilder design;
    // The straight of no length sits right in the corner and must not get in the way.
    design.straight(100).corner(0.1).straight(0).straight(100).arc(50, 150).straight(300).rising(0);
    // The point is 0.2 m past the end of the first straight and, measured along the second, about
    // 0.3 m before its start, so neither has a foot for it. The upright section takes the offset
    // across the second straight, about -4.995 m. The perpendicular one takes the whole distance
    // to the corner, 5.004 m, negative for the left.
    const double acrossSecondStraight = -5 * std::cos(0.1) - 0.2 * std::sin(0.1);
    EXPECT_THAT(toAxis(design.calculator(), {-5, 100.2, 101}), Optional(IsAt({100, acrossSecondStraight, 1})));
    EXPECT_THAT(toAxis(design.calculator(), {-5, 100.2, 101}, kPerpendicular),
                Optional(IsAt({100, -std::hypot(5, 0.2), 1})));
}

TEST(AxisCalculator, SpiralOverItselfGivesTheLevelNearestInSpace)
{
    // The 1200 m make about 2.4 turns. One turn is 503 m long and rises 25 m, so points 5 m above
    // or 2 m below the axis stay nearest to their own level.
    const AxisCalculator axis = AxisBuilder().arc(80, 400).arc(80, 400).arc(80, 400).rising(5).calculator();
    for (double stationing = 0; stationing <= 1200; stationing += 50)
        expectRoundTrips(axis, stationing);
}

TEST(AxisCalculator, PerpendicularSectionsFanOutAboveAKink)
{
    // Grades of 2 percent up and down meet in a crest, and the normals of its two sides part above
    // it. At 6 m up they are 0.12 m before and 0.12 m after the kink. A point between them belongs
    // to the kink, and its vertical offset is the straight distance to it.
    const AxisCalculator axis = AxisBuilder().straight(200).kink(0, 98).kink(100, 100).kink(200, 98).calculator();
    for (const double ahead : {-0.119, -0.03, 0.0, 0.08, 0.119})
        EXPECT_THAT(toAxis(axis, {1, 100 + ahead, 106}, kPerpendicular),
                    Optional(IsAt({100, 1, std::hypot(6, ahead)})));
}

TEST(AxisCalculator, PerpendicularSectionReachesTheEndsOfASteepAxis)
{
    // On a grade of 45 percent the section leans back: 6 m above the start it is about 2.5 m
    // behind it in plan, and 4 m below the end about 1.6 m past it. Such points still belong to
    // the axis.
    const AxisCalculator axis = AxisBuilder().arc(200, 100).rising(45).calculator();
    for (const AxisPoint& point : {AxisPoint(0, 2, 6), AxisPoint(0.5, -3, 6), AxisPoint(100, 3, -4)})
        EXPECT_THAT(toAxis(axis, toGrid(axis, point, kPerpendicular), kPerpendicular), Optional(IsAt(point)));
    // This one is 1 m ahead in plan but 5 m lower, and measured along the slope that puts it
    // before the start.
    EXPECT_FALSE(toAxis(axis, {0, 1, 95}, kPerpendicular));
}

TEST(AxisCalculator, NoPointIsLostAtTheJointsOfRoundedInput)
{
    AxisBuilder design(kEast, kNorth, 1.2345678);
    // The joints are 40 m apart. With rounded coordinates the elements may no longer meet exactly,
    // which can leave a slight gap or overlap out at the wall.
    design.rounded().straight(40).element(0, 150, 40).arc(150, 40).element(150, 0, 40).straight(40).rising(7);
    const AxisCalculator axis = design.calculator();
    for (const double joint : {40.0, 80.0, 120.0, 160.0})
        for (const AxisPoint& wall : {AxisPoint(joint, 7, 0), AxisPoint(joint, -7, 0)})
        {
            const ENHPoint atJoint = toGrid(axis, wall);
            // About one metre along the axis, taken from before the joint. The steps lead from 0.5
            // mm before the joint to 0.5 mm past it, a hundredth of a millimetre at a time.
            const ENHPoint forward = toGrid(axis, {joint - 1, 0, 0}) - toGrid(axis, {joint - 2, 0, 0});
            for (int step = -50; step <= 50; ++step)
                for (const bool section : {kVertical, kPerpendicular})
                    EXPECT_THAT(toAxis(axis, atJoint + forward * (step * 1e-5), section), Optional(IsAt(wall, 0.001)));
        }
}

TEST(AxisCalculator, RoundingWithNothingToRoundIsAKink)
{
    for (const auto add : {&AxisDefinition::addVeralPointArc, &AxisDefinition::addVeralPointParabola})
    {
        AxisBuilder design;
        // The two ends come first and the points between them later, so points need not be added
        // in the order of stationing.
        design.straight(300).kink(0, 100).kink(300, 100);
        // The grade is 10 percent on both sides of 100, so the radius of 5000 finds no angle to
        // round. At 200 the grade does change, to -20 percent, but the radius is 0.
        ASSERT_TRUE((*design.axis().*add)(100, 110, 5000)); // between equal grades
        ASSERT_TRUE((*design.axis().*add)(200, 120, 0));

        EXPECT_THAT(toGrid(design.calculator(), {100, 0, 0}), IsAtGrid({0, 100, 110}));
        EXPECT_THAT(toGrid(design.calculator(), {200, 0, 0}), IsAtGrid({0, 200, 120}));
        // The four points that were added and none from a rounding.
        EXPECT_EQ(design.axis()->getVeralPolyline(1).points().size(), 4U);
        double tunnelmeter = 0.0;
        EXPECT_TRUE(design.calculator().stationingToTunnelmeter(300, tunnelmeter));
        // Tunnel metres are measured along the slope: 201.00 m and 101.98 m.
        EXPECT_NEAR(tunnelmeter, std::hypot(200, 20) + std::hypot(100, 20), kHundredthOfMillimetre);
    }
}

TEST(AxisCalculator, TunnelMetreCountsFromTheMappingOriginAndRunsOnLevel)
{
    AxisBuilder design;
    // Stationing 20 is tunnel metre 1000. On a grade of 75 percent a metre of stationing is 1.25 m
    // along the slope, so 60 gives 1000 + 40 * 1.25 = 1050.
    design.straight(100).rising(75).axis()->setStationingMappingValues(20, 1000);
    double found = 0.0;
    EXPECT_TRUE(design.calculator().stationingToTunnelmeter(60, found));
    EXPECT_DOUBLE_EQ(found, 1050);
    // The gradient ends at stationing 100, which is tunnel metre 1100. The 10 m beyond it count
    // one to one, which gives 110.
    EXPECT_TRUE(design.calculator().tunnelmeterToStationing(1110, found));
    EXPECT_DOUBLE_EQ(found, 110);
    EXPECT_FALSE(design.calculator().stationingToTunnelmeter(101, found));
    // When a conversion fails, the output holds the input, here 101 and further down 7.
    EXPECT_EQ(found, 101);

    design.axis()->resetVeral();
    // One point alone makes no gradient to measure along.
    design.kink(0, 100);
    EXPECT_FALSE(design.calculator().tunnelmeterToStationing(7, found));
    EXPECT_EQ(found, 7);
}

TEST(AxisCalculator, ReportsDirectionRadiusAndSlopes)
{
    AxisBuilder design(0, 0, 0.01);
    design.element(0, -300, 80).rising(-4).axis()->addTransSlopeSegmentLinear(0, 80, 2, 4);
    const AxisCalculator axis = design.calculator();
    // The clothoid has turned by the square of 40 over 2 * 300 * 80, about 0.033, to the left.
    // From 0.01 this leads below zero, hence the added 2 pi.
    const double azimuth = 2 * pi + 0.01 - 40.0 * 40 / (2 * 300 * 80);

    Properties found;
    EXPECT_TRUE(propertiesAt(axis, 40, found));
    // Half way along, the curvature is half of that at radius -300, so the radius is -600, and the
    // transverse slope is half way from 2 to 4 percent. In radians that slope has the opposite
    // sign.
    EXPECT_THAT(found,
                Pointwise(DoubleNear(1e-9), Properties{azimuth, -600, -std::atan(0.04), -4, -std::atan(0.03), 3}));
    // Past the end the call clears the values that the call before had filled in.
    EXPECT_FALSE(propertiesAt(axis, 81, found));
    EXPECT_EQ(found, Properties{});

    // The upright section goes with the level direction and the perpendicular one with the sloping
    // direction. Both tangents have length 1.
    const ENHPoint level(std::sin(azimuth), std::cos(azimuth), 0);
    ENHPoint tangent;
    EXPECT_TRUE(axis.tangentAtStationingVertical(40, tangent));
    EXPECT_THAT(tangent, IsAtGrid(level));
    EXPECT_TRUE(axis.tangentAtStationingPerpendicular(40, tangent));
    EXPECT_THAT(tangent, IsAtGrid((level + ENHPoint(0, 0, -0.04)) / std::hypot(1, 0.04)));
}

TEST(AxisCalculator, TransverseSlopeTurnsTheOffsetsOnlyWhenAsked)
{
    AxisBuilder design;
    // A slope of 3 percent drops by 0.06 m over 2 m to the right, so the point below lies on the
    // sloping surface. With turned offsets its vertical one is 0 and its horizontal one the
    // distance along the slope.
    design.straight(100).rising(0).axis()->addTransSlopeSegmentConstant(0, 100, 3);
    AxisPoint found;
    EXPECT_TRUE(design.calculator().enhPointToAxisPointPerpendicular({2, 50, 99.94}, found));
    EXPECT_THAT(found, IsAt({50, std::hypot(2, 0.06), 0}));
    // Without the turn the offsets stay level and plumb.
    EXPECT_TRUE(design.calculator().enhPointToAxisPoint({2, 50, 99.94}, found, kVertical, false));
    EXPECT_THAT(found, IsAt({50, 2, -0.06}));
}

TEST(AxisCalculator, ShaftOffsetsAreAsSeenAlongTheStationing)
{
    // Down first, then up. Stationing starts at 5 at a height of 50 and runs for 30 m, so it ends
    // at 35.
    for (const double sense : {-1.0, 1.0})
    {
        const AxisCalculator shaft(AxisDefinitionFactory::createShaftAxis(100, 200, 50, 50 + 30 * sense, 5));
        // The point is 10 m along, at stationing 15. With north at the top, east is on the right
        // when looking down and on the left when looking up, hence the change of sign.
        const ENHPoint onWall(101, 202, 50 + 10 * sense);
        EXPECT_THAT(toAxis(shaft, onWall), Optional(IsAt({15, -sense, 2})));
        EXPECT_THAT(toGrid(shaft, {15, -sense, 2}), IsAtGrid(onWall));

        AxisPoint outside;
        // This refusal still reports where the point would lie: 10 m before the start at 5.
        EXPECT_FALSE(shaft.enhPointToAxisPointVertical({100, 200, 50 - 10 * sense}, outside));
        EXPECT_THAT(outside, IsAt({-5, 0, 0}));

        Properties found;
        ENHPoint tangent;
        EXPECT_TRUE(propertiesAt(shaft, 35, found));
        // A plumb axis has no direction in plan, so the azimuth is a convention: 0 going down and
        // pi going up.
        EXPECT_EQ(found[0], sense < 0 ? 0 : pi);
        EXPECT_EQ(found[2], sense * pi / 2);
        EXPECT_TRUE(shaft.tangentAtStationingVertical(35, tangent));
        EXPECT_EQ(tangent, ENHPoint(0, 0, sense));
        EXPECT_FALSE(shaft.tangentAtStationingPerpendicular(36, tangent));

        double value = 0.0;
        // No mapping is set and a shaft runs straight along its stationing, so both counts agree.
        EXPECT_TRUE(shaft.stationingToTunnelmeter(20, value));
        EXPECT_EQ(value, 20);
        EXPECT_FALSE(shaft.tunnelmeterToStationing(36, value));
    }
}

/// Mostly what a design holds, now and then what it must not.
class WildNumbers
{
public:
    double operator()()
    {
        // Some of these overflow in simple steps: the reciprocal of 1e-310 and the square of 1e155
        // exceed the largest double. Infinity and NaN come in as they are. On average one draw in
        // six takes a value from here; the others give 0 to 299.9 in tenths.
        constexpr double kWild[] = {0, 0, 100, 1e-310, 1e-9, 1e9, 1e18, 1e155, 1.7e308, HUGE_VAL, NAN};
        const double size = m_random() % 6 == 0 ? kWild[m_random() % std::size(kWild)] : m_random() % 3000 / 10.0;
        return m_random() % 5 == 0 ? -size : size;
    }

private:
    // Has the default seed, so the same sequence of numbers comes on every run. Which argument of
    // a call gets which number is left to the compiler.
    std::mt19937 m_random;
};

std::shared_ptr<AxisDefinition> wildAxis(WildNumbers& any, bool isShaft)
{
    if (isShaft)
        return AxisDefinitionFactory::createShaftAxis(any(), any(), any(), any(), any());
    // The results of the calls below are not checked. Where the axis refuses an element it stays
    // incomplete, and the calculator has to cope with that too.
    const std::shared_ptr axis = AxisDefinitionFactory::createHoralVeralAxis();
    axis->addHoralSegmentStraight(0, any(), any(), any(), any());
    axis->addHoralSegmentArc(any(), any(), any(), any(), any(), any());
    axis->addHoralSegmentClothoid(any(), any(), any(), any(), any(), any(), any());
    axis->addVeralPointKink(0, any());
    axis->addVeralPointArc(any(), any(), any());
    axis->addVeralPointParabola(any(), any(), any());
    axis->addVeralPointKink(300 + any(), any());
    axis->addTransSlopeSegmentLinear(any(), any(), any(), any());
    axis->setStationingMappingValues(any(), any());
    return axis;
}

TEST(AxisCalculator, NoInputHangsOrSucceedsWithoutANumber)
{
    WildNumbers any;
    for (int round = 0; round < 5000; ++round)
    {
        const std::shared_ptr definition = wildAxis(any, round % 10 == 0);
        const AxisCalculator axis(definition);
        std::vector<double> results;
        // What a refused conversion leaves in its outputs does not count, so it is not collected.
        const auto keep = [&](bool succeeded, std::initializer_list<double> values)
        {
            if (succeeded)
                results.insert(results.end(), values);
        };

        AxisPoint a;
        ENHPoint g;
        Properties p;
        double value = 0.0;
        for (const bool section : {kVertical, kPerpendicular})
        {
            // The call needs a statement of its own: as an argument of keep it might run after the
            // offsets had been read.
            const bool onAxis = axis.enhPointToAxisPoint({any(), any(), any()}, a, section, true);
            keep(onAxis, {a.stationing, a.horizontalOffset, a.verticalOffset});
            const bool inGrid = axis.axisPointToEnhPoint({any(), any(), any()}, g, section, true);
            keep(inGrid, {g.east, g.north, g.height});
        }
        if (propertiesAt(axis, any(), p))
            results.insert(results.end(), p.begin(), p.end());
        for (const auto convert : {&AxisCalculator::stationingToTunnelmeter, &AxisCalculator::tunnelmeterToStationing})
            if ((axis.*convert)(any(), value))
                results.push_back(value);
        // Polylines come without a flag for success, so their points have to be finite in any
        // case.
        for (const Polyline& line : {definition->getVeralPolyline(any()), definition->getHoralSegmentPolylineAt(1, 50)})
            for (const Point2D& point : line.points())
                keep(true, {point.x, point.y});

        // Stops at the first value that is not finite. As the numbers repeat from run to run, the
        // round is enough to find the case again.
        for (const double result : results)
            ASSERT_TRUE(std::isfinite(result)) << "round " << round;
    }
}

} // namespace
} // namespace QDX::Calculations
