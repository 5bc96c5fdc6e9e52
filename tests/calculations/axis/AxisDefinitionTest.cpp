/*
 * Checks which elements an axis accepts into its plan line and gradient, and what it then reports
 * about its range, shape and polylines. Each test builds its own axis, from the factory or through
 * the chained calls of AxisBuilder. Some then add an element directly to the builder's axis, with
 * a stationing and start point of its own. Results are read from the definition or through a
 * calculator that converts between axis and grid.
 */
#include "calculations/axis/AxisDefinition.h"

#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/kernel/PointShape.h"
#include "tests/support/AxisBuilder.h"
#include "tests/support/AxisMatchers.h"

namespace QDX::Calculations
{
namespace
{

using Testing::AxisBuilder;

TEST(AxisDefinition, ShaftTakesNothingMore)
{
    const auto shaft = AxisDefinitionFactory::createShaftAxis(100, 200, 50, 20, 0);
    EXPECT_FALSE(shaft->addHoralSegmentStraight(0, 0, 0, 0, 1));
    EXPECT_FALSE(shaft->addHoralSegmentArc(0, 0, 0, 0, 10, 1));
    EXPECT_FALSE(shaft->addHoralSegmentClothoid(0, 0, 0, 0, 0, 10, 1));
    EXPECT_FALSE(shaft->addVeralPointKink(40, 10));
    EXPECT_FALSE(shaft->addVeralPointArc(10, 10, 10));
    EXPECT_FALSE(shaft->addTransSlopeSegmentConstant(0, 30, 2));

    EXPECT_TRUE(shaft->isShaftAxisTopDown());
    EXPECT_EQ(shaft->maximumStng2d(), 30);
    EXPECT_EQ(shaft->getNumVeralPoints(), 0U);
    EXPECT_EQ(shaft->getVeralPointAt(0), nullptr);
    EXPECT_TRUE(shaft->getVeralPolyline(1).points().empty());
}

TEST(AxisDefinition, RefusesWhatCannotBeLaidOut)
{
    const auto axis = AxisDefinitionFactory::createHoralVeralAxis();
    EXPECT_FALSE(axis->addHoralSegmentStraight(0, 0, 0, 0, -1));
    EXPECT_FALSE(axis->addHoralSegmentStraight(0, NAN, 0, 0, 1));
    EXPECT_FALSE(axis->addHoralSegmentArc(0, 0, 0, 0, 0, 10));
    // At radius 10 a full circle is 62.83 long, so an arc of 63 would run past its own start.
    EXPECT_FALSE(axis->addHoralSegmentArc(0, 0, 0, 0, 10, 63));
    // Refused here are radii of opposite sign, equal radii, and an end radius so small that the
    // curve would turn by 80 / (2 * 0.001) = 40000 radians.
    EXPECT_FALSE(axis->addHoralSegmentClothoid(0, 0, 0, 0, 300, -400, 80));
    EXPECT_FALSE(axis->addHoralSegmentClothoid(0, 0, 0, 0, 300, 300, 80));
    EXPECT_FALSE(axis->addHoralSegmentClothoid(0, 0, 0, 0, 0, 0.001, 80));
    EXPECT_FALSE(axis->addVeralPointParabola(0, 0, HUGE_VAL));
    EXPECT_EQ(axis->getNumHoralSegments(), 0U);

    ASSERT_TRUE(axis->addHoralSegmentClothoid(0, 0, 0, 0, 0, 400, 80));
    // Radius 0 stands for the straight end. The parameter is the root of end radius times length,
    // 400 * 80 = 32000.
    EXPECT_DOUBLE_EQ(dynamic_cast<const CPointShape&>(*axis->getHoralSegmentAt(0)).parameter(), std::sqrt(32000));
    EXPECT_EQ(axis->getHoralSegmentAt(1), nullptr);
}

TEST(AxisDefinition, CoversWhatPlanLineAndGradientShare)
{
    AxisBuilder design;
    design.straight(500).kink(800, 0);
    EXPECT_EQ(design.axis()->maximumStng2d(), 0);
    design.kink(20, 0);
    // The gradient point at 20 comes after the one at 800, yet the gradient runs from 20 to 800.
    // Its overlap with the plan line, 0 to 500, is 20 to 500. With a single gradient point there
    // was no overlap and the maximum was 0.
    EXPECT_EQ(design.axis()->minimumStng2d(), 20);
    EXPECT_EQ(design.axis()->maximumStng2d(), 500);
    design.axis()->resetHoral();
    EXPECT_EQ(design.axis()->maximumStng2d(), 0);
}

TEST(AxisDefinition, ElementOfNoLengthDoesNotDisplaceTheArcBeforeIt)
{
    AxisBuilder design;
    design.arc(100, 100.0000004).rising(0);
    ENHPoint before;
    ENHPoint after;
    ASSERT_TRUE(design.calculator().axisPointToEnhPointVertical({50, 0, 0}, before));
    // Starts 0.0000004 before the arc ends, with the arc's end direction of 100 / 100 = 1 radian.
    // The point at 50 must still be computed from the arc.
    ASSERT_TRUE(design.axis()->addHoralSegmentStraight(100, design.east(), design.north(), 1, 0));
    ASSERT_TRUE(design.calculator().axisPointToEnhPointVertical({50, 0, 0}, after));
    EXPECT_THAT(after, IsAtGrid(before));
}

TEST(AxisDefinition, BreakInTheStationingLeavesTheElementsTheirShape)
{
    const AxisBuilder truth = AxisBuilder(0, 100).element(0, 600, 40);
    AxisBuilder design;
    // Stationing jumps from 100 to 130 while the position stays at north 100. Curvature grows
    // evenly, so halfway along, at 40 of 80, the radius is 600, which is where truth ends.
    design.straight(100).kink(0, 0).kink(300, 0).axis()->addHoralSegmentClothoid(130, 0, 100, 0, 0, 300, 80);
    AxisPoint found;
    EXPECT_TRUE(design.calculator().enhPointToAxisPointVertical({truth.east(), truth.north(), 0}, found));
    EXPECT_NEAR(found.horizontalOffset, 0, kHundredthOfMillimetre);
}

TEST(AxisDefinition, ArcKeepsItsRadiusWhenItMissesTheElementBeforeIt)
{
    AxisBuilder design;
    design.straight(100).kink(0, 0).kink(400, 0).axis()->addHoralSegmentArc(100.5, 0, 100.5, 0, 300, 200);
    const std::vector<Point2D> arc = design.axis()->getHoralSegmentPolylineAt(1, 100).points();
    ASSERT_GE(arc.size(), 3U);
    const Point2D a = arc[1] - arc[0];
    const Point2D b = arc[2] - arc[0];
    // Product of the three sides over four times the triangle's area. The cross product is
    // positive for a right-hand bend, so the sign is checked too.
    const double radiusThroughThreePoints = a.length() * b.length() * (b - a).length() / (2 * (a.y * b.x - a.x * b.y));
    EXPECT_NEAR(radiusThroughThreePoints, 300, kHundredthOfMillimetre);
}

TEST(AxisDefinition, PolylinesStepAlongCurvesAndEndAtTheirEnds)
{
    AxisBuilder design;
    const auto axis = design.straight(100).arc(50, 1.05).kink(0, 0).kink(1000, 0).axis();
    EXPECT_EQ(axis->getHoralSegmentPolylineAt(0, 5).points().size(), 2U);
    const std::vector<Point2D> arc = axis->getHoralSegmentPolylineAt(1, 0.01).points();
    // A spacing of 0.01 would give 106 points. Twelve match a spacing of 0.1: eleven from 100 to
    // 101, then the end at 101.05.
    ASSERT_EQ(arc.size(), 12U);
    EXPECT_NEAR(arc.back().x, design.east(), kHundredthOfMillimetre);

    axis->addVeralPointParabola(500, 10, 9000);
    const std::vector<Point2D> gradient = axis->getVeralPolyline(1000).points();
    // Grades of +2 % and -2 % with radius 9000 give tangents of 9000 * 0.04 / 2 = 180, so the
    // curve runs from 320 to 680. Three points lie inside it although the step of 1000 is longer
    // than the curve.
    ASSERT_EQ(gradient.size(), 7U);
    EXPECT_NEAR(gradient[1].x, 320, kHundredthOfMillimetre);
    EXPECT_NEAR(gradient[5].y, 6.4, kHundredthOfMillimetre);

    // As the last point, this arc has no grade after it to be tangent to, and the whole gradient
    // polyline comes back empty.
    axis->addVeralPointArc(1100, 0, 500);
    EXPECT_TRUE(axis->getVeralPolyline(10).points().empty());

    // Turns by only 1 radian, so it is accepted, but a step of 1 would need 1e12 points.
    ASSERT_TRUE(axis->addHoralSegmentArc(101.05, 0, 0, 0, 1e12, 1e12));
    EXPECT_TRUE(axis->getHoralSegmentPolylineAt(2, 1).points().empty());
}

} // namespace
} // namespace QDX::Calculations
