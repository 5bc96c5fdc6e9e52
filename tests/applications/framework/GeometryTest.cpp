/*
 * Checks the polar and reference line calculations against offsets worked out by hand from one
 * station. Both are run forwards and backwards, so a point has to come back to the angles,
 * distance or offsets it was made from.
 */
#include "applications/framework/geometry/Polar.h"
#include "applications/framework/geometry/ReferenceLine.h"
#include "platform/base/Angles.h"

#include <gtest/gtest.h>

namespace QDXApplications
{

namespace
{

using GeoMath::ConvertAngleToRadians;
using QDX::Calculations::ENHPoint;

// At this size neighbouring doubles lie about 5e-10 m apart, far below the micrometre allowed.
constexpr ENHPoint kStation(2684500.0, 1171700.0, 620.0);
constexpr double kMicrometre = 1e-6;

CAxisPoint referencePoint(const ENHPoint& point, double stationing)
{
    CAxisPoint result;
    result.setGridPoint(point);
    result.stationing = stationing;
    return result;
}

// The target lies south-west, at 250 gon. Its height and its horizontal distance are both the root
// of 18, which gives a zenith angle of 50 gon and a distance of 6 m.
TEST(Polar, BothFacesReachThePointThatWasAimedAt)
{
    const ENHPoint target = kStation + ENHPoint(-3.0, -3.0, std::sqrt(18.0));
    double hz = 0.0;
    double v = 0.0;
    double distance = 0.0;
    ASSERT_TRUE(calculatePolarFromStation(kStation, target, hz, v, distance));
    EXPECT_NEAR(hz, ConvertAngleToRadians(250), 1e-9);
    EXPECT_NEAR(v, ConvertAngleToRadians(50), 1e-9);
    EXPECT_NEAR(distance, 6.0, kMicrometre);

    // The second face is half a turn on, 250 + 200 - 400 = 50, with the zenith angle counted from
    // the other side, 400 - 50 = 350.
    for (const auto& [hzGon, vGon] : {std::pair(250, 50), std::pair(50, 350)})
    {
        ENHPoint point;
        ASSERT_TRUE(
            calculatePointFromPolar(point, kStation, ConvertAngleToRadians(hzGon), ConvertAngleToRadians(vGon), 6.0));
        EXPECT_LT((point - target).length(), kMicrometre) << vGon;
    }
    // A point has no direction to itself.
    EXPECT_FALSE(calculatePolarFromStation(kStation, kStation, hz, v, distance));
}

TEST(ReferenceLine, StepsTowardsAPointEvenInThePlumbLine)
{
    // The direction gives no length: (3, 0, 4) is 5 m long, so 10 m along it is (6, 0, 8). A
    // distance of 0 still yields the azimuth, and a plumb or missing direction yields 0.
    const struct
    {
        ENHPoint direction;
        double distance;
        ENHPoint step;
        double azimuthGon;
    } cases[] = {{{3, 0, 4}, 10, {6, 0, 8}, 100},
                 {{0, -5, 0}, 0, {}, 200},
                 {{0, 0, 7}, 2, {0, 0, 2}, 0},
                 {{0, 0, -7}, 2, {0, 0, -2}, 0},
                 {{}, 2, {}, 0}};
    for (const auto& [direction, distance, step, azimuthGon] : cases)
    {
        ENHPoint point;
        EXPECT_NEAR(pointAtDistanceTowards(kStation, kStation + direction, distance, point),
                    ConvertAngleToRadians(azimuthGon), 1e-9);
        EXPECT_LT((point - kStation - step).length(), kMicrometre);
    }
}

TEST(ReferenceLine, OffsetsRunRightAndUpAndComeBack)
{
    // Each point lies 10 m along its line, with the offsets 2 and 5.
    const struct
    {
        // For (4, 0, 3), 10 m along is (8, 0, 6), 2 m right is 2 m south, and 5 m up at right
        // angles is (-3, 0, 4). On a plumb line, right is east and up is north, whether it rises
        // or falls.
        ENHPoint direction;
        ENHPoint point;
    } cases[] = {{{0, 1, 0}, {2, 10, 5}},
                 {{4, 0, 3}, {8 - 3, -2, 6 + 4}},
                 {{-3, -4, 0}, {-6 - 1.6, -8 + 1.2, 5}},
                 {{0, 0, 1}, {2, 5, 10}},
                 {{0, 0, -1}, {2, 5, -10}}};
    for (const auto& [direction, point] : cases)
    {
        CAxisPoint a = referencePoint(kStation, 100.0);
        a.radius = 450.0;
        // The lines are 1 m or 5 m long, so stationing 110 lies beyond their second point.
        const CAxisPoint b = referencePoint(kStation + direction, 100.0 + direction.length());

        const CAxisPoint placed = calculateToAbsoluteOnLine(a, b, 110.0, 2.0, 5.0);
        EXPECT_LT((placed.gridPoint() - kStation - point).length(), kMicrometre);
        EXPECT_EQ(placed.radius, 450.0);

        double right = 0.0;
        double up = 0.0;
        EXPECT_NEAR(calculateToAxisOnLine(a, b, kStation + point, right, up).stationing, 110.0, kMicrometre);
        EXPECT_NEAR(right, 2.0, kMicrometre);
        EXPECT_NEAR(up, 5.0, kMicrometre);
    }
}

} // namespace

} // namespace QDXApplications
