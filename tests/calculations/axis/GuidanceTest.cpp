/*
 * Checks guidance vectors, which hold an origin on the axis and a direction, and the calculator
 * that turns them into grid points and offsets. GuidanceVectorFactory makes the vectors, and
 * GuidanceCalculator combines one with an axis and a flag for 3D mode. absolutePointAtForwardValue
 * goes from a distance along the vector to the grid, and calculateOffsets goes back from a grid
 * point to distance and two offsets. Axes with simple grades keep the expected values easy to work
 * out by hand, and input that cannot be converted is expected to give zeros.
 */
#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/axis/BlockAxisDefinition.h"
#include "calculations/axis/GuidanceCalculator.h"
#include "calculations/axis/GuidanceVectorFactory.h"
#include "tests/support/Outline.h"

#include <gmock/gmock.h>

#include <numbers>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using Factory = GuidanceVectorFactory;
using Axis = std::shared_ptr<const AxisDefinition>;

/// Of an ENHPoint or of GuidanceOffsets.
MATCHER_P3(HasComponents, first, second, third, "")
{
    // Unpacking by position lets one matcher serve different types with three components.
    const auto [a, b, c] = arg;
    *result_listener << "which is (" << a << ", " << b << ", " << c << ")";
    // One tolerance covers the combined deviation. A NaN component fails, because the comparison
    // is then false.
    return std::hypot(a - first, b - second, c - third) < 1e-6;
}

/// 200 m due north from (1000, 2000, 100).
Axis straightAxis(double grade)
{
    auto axis = AxisDefinitionFactory::createHoralVeralAxis();
    axis->addHoralSegmentStraight(0, 1000, 2000, 0, 200);
    axis->addVeralPointKink(0, 100);
    // The grade is a ratio: 0.75 lifts the height from 100 to 250 over the 200 m.
    axis->addVeralPointKink(200, 100 + 200 * grade);
    return axis;
}

// Bends left on radius 150, falls 24 over 200 and banks from 2 to 6 %, so plan direction, grade
// and cross slope all affect a conversion at once.
Axis bankedRamp()
{
    auto axis = AxisDefinitionFactory::createHoralVeralAxis();
    axis->addHoralSegmentArc(0, 1000, 2000, 0.7, -150, 200);
    axis->addVeralPointKink(0, 100);
    axis->addVeralPointKink(200, 76);
    axis->addTransSlopeSegmentLinear(0, 200, 2, 6);
    return axis;
}

TEST(GuidanceVector, EachKindHasADirectionOfLengthOne)
{
    const AxisPoint origin(100, 2.4, 3.2);
    // The origin lies 4 from the centre, inside the circle of 5. Its radial direction is (2.4,
    // 3.2) / 4 = (0.6, 0.8), pointing outwards although the outline is reversed.
    const auto circle = Testing::Outline::circle(5).reversed().definition();
    EXPECT_TRUE(Factory::createAsAxisParallelFromAxisCoordinate(origin)->isVectorDirectionAxisParallel());

    // All four describe the ratio 3 to 4 within the section. The angle is measured from up towards
    // the right, so atan2(3, 4) gives 0.6 sideways and 0.8 up. The pair of points differs by (3,
    // 4) at the same stationing.
    for (const auto& vector :
         {Factory::createAsStraightFromAxisCoordinateAndVectorComponents(origin, {0, 3, 4}),
          Factory::createAsStraightInProfilePlaneWithVerticalAngle(origin, std::atan2(3, 4)),
          Factory::createAsStraightRadialFromAxisCoordinateAndProfile(circle, origin),
          Factory::createAsStraightFromPairOfAxisCoordinates(straightAxis(0.1), origin, {100, 5.4, 7.2}, false, true)})
    {
        EXPECT_FALSE(vector->isVectorDirectionAxisParallel());
        EXPECT_EQ(vector->getVectorOriginPoint().stationing, 100.0);
        EXPECT_THAT(vector->getVectorDirection(), HasComponents(0, 0.6, 0.8));
    }
}

TEST(GuidanceVector, AnyTwoViewAnglesGiveTheDirectionBack)
{
    GuidanceVectorDefinition vector;
    // Has length 7. The calls below ask for 7, 14 and 21, so each result is a different multiple
    // and a direction left over from the previous call would not match.
    vector.setVectorDirectionAsStraight({-2, 3, -6});
    const double front = vector.getGuidanceAngleProjectedInFrontViewPlane();
    const double top = vector.getGuidanceAngleProjectedInTopViewPlane();
    const double side = vector.getGuidanceAngleProjectedInSideViewPlane();

    vector.setVectorDirectionAsAxisParallel();
    EXPECT_THAT(vector.getVectorDirection(), HasComponents(0, 0, 0));
    vector.setVectorDirectionFromProjectedAnglesFrontAndTopViewPlane(front, top, 7);
    EXPECT_THAT(vector.getVectorDirection(), HasComponents(-2, 3, -6));
    vector.setVectorDirectionFromProjectedAnglesTopAndSideViewPlane(top, side, 14);
    EXPECT_THAT(vector.getVectorDirection(), HasComponents(-4, 6, -12));
    vector.setVectorDirectionFromProjectedAnglesFrontAndSideViewPlane(front, side, 21);
    EXPECT_THAT(vector.getVectorDirection(), HasComponents(-6, 9, -18));
    // Setting a direction from angles leaves the axis-parallel state from above in place, even
    // though the direction is no longer zero.
    EXPECT_TRUE(vector.isVectorDirectionAxisParallel());
}

TEST(GuidanceCalculator, AParallelCountsStationingOrTunnelMetres)
{
    // A grade of 3 in 4 makes 8 m of stationing 10 tunnel metres.
    const GuidanceCalculator vertical(Factory::createAsAxisParallelFromAxisCoordinate({100, 1, 2}), straightAxis(0.75),
                                      false);
    // Stationing 108 has the height 100 + 108 * 0.75 = 181, and the vertical offset of 2 is added
    // plumb.
    EXPECT_THAT(vertical.absolutePointAtForwardValue(8), HasComponents(1001, 2108, 183));
    EXPECT_THAT(vertical.calculateOffsets({1001.5, 2108, 182}), HasComponents(8, 0.5, -1));

    const GuidanceCalculator threeD(Factory::createAsAxisParallelFromAxisCoordinate({100, 1, 5}), straightAxis(0.75),
                                    true);
    // Ten tunnel metres again reach stationing 108 at height 181. The offset of 5 now stands at
    // right angles to the grade, which moves it 3 back and 4 up.
    EXPECT_THAT(threeD.absolutePointAtForwardValue(10), HasComponents(1001, 2105, 185));
    EXPECT_THAT(threeD.calculateOffsets({1001.5, 2108, 181}), HasComponents(10, 0.5, -5));
}

TEST(GuidanceCalculator, UpIsPlumbUnlessTheSectionTilts)
{
    const std::shared_ptr<const GuidanceVectorDefinition> up =
        Factory::createAsStraightInProfilePlaneWithVerticalAngle({100, 0, 0}, 0);

    const GuidanceCalculator vertical(up, straightAxis(0.75), false);
    EXPECT_THAT(vertical.absolutePointAtForwardValue(5), HasComponents(1000, 2100, 180));
    // The origin is at height 175, so 177 is 2 forward. With the vector pointing up, the third
    // component counts against the axis direction, and 3 m ahead reads as -3.
    EXPECT_THAT(vertical.calculateOffsets({1001, 2103, 177}), HasComponents(2, 1, -3));

    const GuidanceCalculator threeD(up, straightAxis(0.75), true);
    // Up leans back with the section: 5 along it is 3 back and 4 up from (2100, 175).
    EXPECT_THAT(threeD.absolutePointAtForwardValue(5), HasComponents(1000, 2097, 179));

    const auto block = std::make_shared<const BlockAxisDefinition>(straightAxis(0.75), 90, 110);
    // The section of a block on the same grade stays plumb when 3D mode is off, so the result
    // equals that of the axis itself.
    EXPECT_THAT(GuidanceCalculator(up, block, false).absolutePointAtForwardValue(5), HasComponents(1000, 2100, 180));
}

TEST(GuidanceCalculator, ATwoPointVectorMeetsItsSecondPoint)
{
    const AxisPoint collar(20, 1.5, 2);
    const AxisPoint toe(28, -3, 4.5);
    for (const Axis& axis : {bankedRamp(), Axis(AxisDefinitionFactory::createShaftAxis(10, 20, 50, 20, 0)),
                             Axis(AxisDefinitionFactory::createShaftAxis(10, 20, 20, 50, 0))})
    {
        // The vector and the calculator must use the same mode. The direction is stored relative
        // to the section, and the section tilts differently in the two modes.
        for (const bool threeD : {false, true})
        {
            ENHPoint from;
            ENHPoint to;
            ASSERT_TRUE(AxisCalculator(axis).axisPointToEnhPoint(collar, from, threeD, true));
            ASSERT_TRUE(AxisCalculator(axis).axisPointToEnhPoint(toe, to, threeD, true));
            const double length = (to - from).length();

            const GuidanceCalculator calculator(
                Factory::createAsStraightFromPairOfAxisCoordinates(axis, collar, toe, threeD, true), axis, threeD);
            // The second point must lie exactly on the vector, at the grid distance between the
            // points and with no offset to either side.
            EXPECT_THAT(calculator.calculateOffsets(to), HasComponents(length, 0, 0));
            EXPECT_THAT(calculator.absolutePointAtForwardValue(length), HasComponents(to.east, to.north, to.height));
        }
    }
}

TEST(GuidanceCalculator, ANearlyPlumbVectorFindsItsOwnPointsOnTarget)
{
    // Leans by under a thousandth of a radian to either side, 2.7 mm over the 3 m used below.
    for (const double lean : {-0.0009, 0.0009})
    {
        const GuidanceCalculator calculator(Factory::createAsStraightInProfilePlaneWithVerticalAngle({100, 0, 0}, lean),
                                            straightAxis(0), false);
        const ENHPoint onVector = calculator.absolutePointAtForwardValue(3);
        EXPECT_THAT(calculator.calculateOffsets(onVector), HasComponents(3, 0, 0));
        // Half a metre north gives -0.5 in the third component for both leans, as for an exactly
        // plumb vector. The offsets must not swing round with the sign of the lean.
        EXPECT_THAT(calculator.calculateOffsets(onVector + ENHPoint(0, 0.5, 0)), HasComponents(3, 0, -0.5));
    }
}

TEST(GuidanceCalculator, AShaftIsAlwaysIn3dMode)
{
    const Axis shaft = AxisDefinitionFactory::createShaftAxis(10, 20, 50, 20, 0);
    const GuidanceCalculator calculator(Factory::createAsStraightInProfilePlaneWithVerticalAngle({10, 0, 0}, 0), shaft,
                                        false);
    // Stationing 10 is at height 40. Up in the section of this shaft is north, so the point moves
    // from 20 to 22 and keeps its height, although the flag passed is false.
    EXPECT_THAT(calculator.absolutePointAtForwardValue(2), HasComponents(10, 22, 40));
}

TEST(GuidanceCalculator, GivesZerosBeyondTheEndsOfTheAxis)
{
    for (const bool threeD : {false, true})
    {
        const GuidanceCalculator parallel(Factory::createAsAxisParallelFromAxisCoordinate({100, 1, 2}), straightAxis(0),
                                          threeD);
        // North 2300 is 300 along an axis that ends at 200, and a forward value of 150 from 100
        // would end at 250.
        EXPECT_THAT(parallel.calculateOffsets({1000, 2300, 100}), HasComponents(0, 0, 0));
        EXPECT_THAT(parallel.absolutePointAtForwardValue(150), HasComponents(0, 0, 0));

        // Here the origin itself is off the axis, so even a grid point that lies on the axis gives
        // zeros.
        const GuidanceCalculator straight(Factory::createAsStraightInProfilePlaneWithVerticalAngle({300, 0, 0}, pi / 2),
                                          straightAxis(0), threeD);
        EXPECT_THAT(straight.calculateOffsets({1000, 2100, 100}), HasComponents(0, 0, 0));
        EXPECT_THAT(straight.absolutePointAtForwardValue(1), HasComponents(0, 0, 0));
    }
}

TEST(GuidanceCalculator, GivesZerosForWhatIsNotANumber)
{
    const GuidanceCalculator calculator(Factory::createAsStraightInProfilePlaneWithVerticalAngle({100, 0, 0}, 1),
                                        straightAxis(0), false);
    EXPECT_THAT(calculator.calculateOffsets(ENHPoint::infinity()), HasComponents(0, 0, 0));
    EXPECT_THAT(calculator.absolutePointAtForwardValue(NAN), HasComponents(0, 0, 0));
}

TEST(GuidanceCalculator, AVectorWithoutADirectionStaysAtItsOrigin)
{
    const Axis axis = straightAxis(0);
    const AxisPoint origin(100, 1, 2);
    // None of these yields a direction: the two points coincide, the second point is beyond the
    // end of the axis, or there is no profile.
    for (const auto& vector :
         {Factory::createAsStraightFromPairOfAxisCoordinates(axis, origin, origin, false, true),
          Factory::createAsStraightFromPairOfAxisCoordinates(axis, origin, {300, 0, 0}, false, true),
          Factory::createAsStraightRadialFromAxisCoordinateAndProfile(nullptr, origin)})
    {
        // Elements of a braced list are const and cannot be moved from, so the calculator is given
        // a copy of the definition.
        const GuidanceCalculator calculator(std::make_shared<GuidanceVectorDefinition>(*vector), axis, false);
        EXPECT_THAT(calculator.absolutePointAtForwardValue(3), HasComponents(1001, 2100, 102));
        // With no direction to split the offset by, only its length is compared: 3 north and 4 up
        // make 5.
        EXPECT_NEAR(calculator.calculateOffsets({1001, 2103, 106}).length(), 5, 1e-9);
    }
}

} // namespace
} // namespace QDX::Calculations
