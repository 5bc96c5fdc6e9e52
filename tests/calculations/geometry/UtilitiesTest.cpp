/*
 * Checks angle normalisation, angles between vectors, and the conversions that carry a direction
 * or a measurement between axis, grid, polar and view-angle form. Conversions are tested largely
 * as round trips: a value goes through one function and back through its counterpart, and the
 * remaining distance must vanish. The other expectations are worked out by hand, so they also pin
 * sign conventions such as azimuths running clockwise from north.
 */
#include "calculations/geometry/Utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;

// Near a coordinate of 2684500 neighbouring doubles are about 4.7e-10 apart, so this bound leaves
// roughly two steps of rounding there.
constexpr double kRounding = 1e-9;

double separation(const AxisPoint& a, const AxisPoint& b)
{
    return std::hypot(a.stationing - b.stationing, a.horizontalOffset - b.horizontalOffset,
                      a.verticalOffset - b.verticalOffset);
}

TEST(Utilities, NormalisesAnyAngleIntoAHalfOpenRange)
{
    EXPECT_DOUBLE_EQ(Utilities::getAngleAsZeroToTwoPi(-0.1), 2 * pi - 0.1);
    EXPECT_EQ(Utilities::getAngleAsZeroToTwoPi(2 * pi), 0.0);
    EXPECT_EQ(Utilities::getangleAsMinusPiToPi(pi), -pi);
    EXPECT_EQ(Utilities::getangleAsMinusPiToPi(-pi), -pi);
    // Adding 2 pi to -1e-20 rounds to exactly 2 pi, which the open upper end excludes. Subtracting
    // 2 pi from 1e300 changes nothing, so only a true remainder brings it into range.
    for (const double angle : {-1e-20, 1e300, -1e18})
    {
        EXPECT_GE(Utilities::getAngleAsZeroToTwoPi(angle), 0.0);
        EXPECT_LT(Utilities::getAngleAsZeroToTwoPi(angle), 2 * pi);
    }
    EXPECT_TRUE(std::isnan(Utilities::getAngleAsZeroToTwoPi(HUGE_VAL)));
}

TEST(Utilities, FindsTheAngleBetweenParallelVectors)
{
    const ENHPoint vector(0.1, 0.7, 0.3);
    // For parallel vectors the cosine can round to just beyond 1 or -1, where an arccosine gives
    // NaN, and EXPECT_NEAR fails on NaN.
    EXPECT_NEAR(Utilities::angle3dBetween(vector, vector * 3), 0.0, kRounding);
    EXPECT_NEAR(Utilities::angle3dBetween(vector, vector * -3), pi, kRounding);
    // The first point is the apex: the legs are (1, 0, 0) and (0, 0, 4).
    EXPECT_NEAR(Utilities::angle3dBetween({1, 1, 1}, {2, 1, 1}, {1, 1, 5}), pi / 2, kRounding);
}

TEST(Utilities, GivesNoDirectionToLessThanAMillimetre)
{
    // The limit applies to each component, not to the length: 0.5 mm and 0.9 mm make a vector of
    // 1.03 mm, and it still has no azimuth.
    EXPECT_EQ(ENHPoint(0.0005, -0.0009, 5).azimuthAngle(), 0.0);
    EXPECT_EQ(ENHPoint(0.0001, 0, 0.0002).elevationAngle(), 0.0);
    EXPECT_DOUBLE_EQ(ENHPoint(-1, 0, 0).azimuthAngle(), 3 * pi / 2);
    EXPECT_DOUBLE_EQ(ENHPoint(3, 4, -5).elevationAngle(), -pi / 4);
}

TEST(Utilities, TurnsAxisComponentsIntoTheGridAndBack)
{
    const double azimuth = 1.1;
    const double slope = 0.2;
    const ENHPoint forward = Utilities::rotateAxisDirectionComponentsToENHdiff({1, 0, 0}, azimuth, slope, 4);
    EXPECT_NEAR(forward.azimuthAngle(), azimuth, kRounding);
    EXPECT_NEAR(forward.elevationAngle(), slope, kRounding);

    // A positive transverse slope falls to the right: at 4 percent, one unit sideways loses 0.04
    // in height. The longitudinal slope is zero here to keep that ratio undisturbed.
    const ENHPoint right = Utilities::rotateAxisDirectionComponentsToENHdiff({0, 1, 0}, azimuth, 0, 4);
    EXPECT_NEAR(right.azimuthAngle(), azimuth + pi / 2, kRounding);
    EXPECT_NEAR(right.height / right.lengthOfEastNorthProjection(), -0.04, kRounding);

    const AxisPoint components(2, -3, 5);
    const ENHPoint difference = Utilities::rotateAxisDirectionComponentsToENHdiff(components, azimuth, slope, 4);
    EXPECT_LT(separation(Utilities::rotateENHdiffToAxisDirectionComponents(difference, azimuth, slope, 4), components),
              kRounding);
}

TEST(Utilities, PlacesAMeasurementInTheGridFromEitherFace)
{
    const ENHPoint station(2684500, 1171700, 620);
    // The same sighting in both faces: the second adds pi to the direction and turns the zenith
    // angle pi / 2 into 2 pi - pi / 2. Both must give the orientation pi / 2 - 0.5, and so a
    // target due east at 10 * 1.5 = 15.
    for (const PolarPoint& measurement : {PolarPoint(0.5, pi / 2, 10), PolarPoint(0.5 + pi, 3 * pi / 2, 10)})
    {
        const double orientation = Utilities::calculateOrientationFromBacksight(measurement, 0, pi / 2, false);
        const ENHPoint target = Utilities::transformLocalToGlobal(measurement, station, orientation, 1.5);
        EXPECT_LT(Utilities::distance3dBetween(target, station + ENHPoint(15, 0, 0)), kRounding);

        const PolarPoint back =
            Utilities::convertToPolarMeasurement(Utilities::transformGlobalToLocal(target, station, orientation, 1.5));
        // The way back yields the first-face reading for both measurements, hence 0.5 and not 0.5
        // + pi.
        EXPECT_NEAR(back.horizontalDirection, 0.5, kRounding);
        EXPECT_NEAR(back.slopeDistance, 10, kRounding);
    }
}

TEST(Utilities, RebuildsADirectionFromAnyTwoOfItsViews)
{
    // Each direction has length 7, as in 4 + 9 + 36 = 49, which is the length passed to the
    // rebuilding functions. The last one lies on the axis and shows as a mere point in the front
    // view.
    for (const AxisPoint& direction :
         {AxisPoint(2, 3, 6), AxisPoint(-2, 3, -6), AxisPoint(2, -3, -6), AxisPoint(-2, -3, 6), AxisPoint(7, 0, 0)})
    {
        const double front = Utilities::getGuidanceAngleInFrontView(direction);
        const double top = Utilities::getGuidanceAngleInTopView(direction);
        const double side = Utilities::getGuidanceAngleInSideView(direction);
        EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndTopViewAngles(front, top, 7), direction),
                  kRounding);
        EXPECT_LT(separation(Utilities::getGuidanceVectorFromTopAndSideViewAngles(top, side, 7), direction), kRounding);
        EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndSideViewAngles(front, side, 7), direction),
                  kRounding);
    }
}

TEST(Utilities, GivesAFiniteDirectionWhenOneViewAngleIsZero)
{
    EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndTopViewAngles(0, pi, 2), {-2, 0, 0}), kRounding);
    // A front angle of 0 means straight up without sideways offset, which contradicts a top angle
    // of 0.3. The result keeps the full length on the vertical component instead of dividing by a
    // vanishing one.
    EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndTopViewAngles(0, 0.3, 2), {0, 0, 2}), kRounding);
    EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndSideViewAngles(0.3, 0, 2), {2, 0, 0}), kRounding);
    EXPECT_LT(separation(Utilities::getGuidanceVectorFromFrontAndSideViewAngles(-pi / 2, 0, 2), {0, -2, 0}), kRounding);
}

} // namespace
} // namespace QDX::Calculations
