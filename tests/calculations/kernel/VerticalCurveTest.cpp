/*
 * Tests roundings of a gradient change by arc and by parabola, first through the free functions
 * and then through CVerticalCurve, which must be solved before it answers. A symmetrical crest of
 * 2 percent up and down keeps the expected values easy to derive.
 */
#include "calculations/kernel/VerticalCurve.h"

#include "tests/calculations/kernel/KernelMatchers.h"

namespace QDX
{
namespace
{

using Kind = CVerticalCurve::Kind;

const CPoint2 kBefore(0, 0);
const CPoint2 kCrest(500, 10);
const CPoint2 kAfter(1000, 0);

TEST(VerticalCurve, ArcAndParabolaRoundACrestSlightlyDifferently)
{
    CPoint2 start;
    CPoint2 end;
    CPoint2 centre;
    double value = 0.0;
    CSlopeAngle slope;

    ASSERT_TRUE(solveParabolaRounding(kBefore, kCrest, kAfter, 10000, start, end, value));
    // The tangent length is 10000 * 0.04 / 2 = 200, so the curve ends at 700, where the height is
    // 10 - 200 * 0.02 = 6.
    EXPECT_THAT(end, IsNear({700, 6}));
    EXPECT_NEAR(value, 400.0267, 1e-4);
    ASSERT_TRUE(evaluateParabolaRounding(kBefore, kCrest, kAfter, 10000, 600, value, slope));
    EXPECT_NEAR(value, 7.5, 1e-9);
    EXPECT_NEAR(slope.percent(), -1, 1e-9);

    // The radius sign is ignored; the bend decides where the centre lies.
    ASSERT_TRUE(solveArcRounding(kBefore, kCrest, kAfter, -10000, start, end, value, centre));
    EXPECT_THAT(start, IsNear({300.04, 6.0008}, 1e-4));
    EXPECT_THAT(centre, IsNear({500, 8.0002 - 10000}, 1e-4));
    EXPECT_NEAR(value, 399.947, 1e-3);
    ASSERT_TRUE(evaluateArcRounding(kBefore, kCrest, kAfter, 10000, 500, value, slope));
    EXPECT_NEAR(value, 8.0002, 1e-4);
}

TEST(VerticalCurve, AnswersOnlyBetweenItsTangentPoints)
{
    CVerticalCurve curve;
    ASSERT_TRUE(curve.solve(Kind::Parabola, kBefore, kCrest, kAfter, 10000));
    EXPECT_FALSE(curve.isConcave());
    double value = 0.0;
    // 0.05 mm outside is forgiven, 1 mm is not.
    EXPECT_TRUE(curve.heightAt(299.99995, value));
    EXPECT_FALSE(curve.heightAt(299.999, value));
    EXPECT_FALSE(curve.lengthBetween(400, 700.001, value));
    EXPECT_FALSE(curve.lengthBetween(500, 400, value));
}

TEST(VerticalCurve, CannotBeSolvedOutOfOrderOrWithoutABend)
{
    CVerticalCurve curve;
    EXPECT_FALSE(curve.solve(Kind::Parabola, kCrest, kCrest, kAfter, 10000));
    EXPECT_FALSE(curve.solve(Kind::Arc, kBefore, kCrest, kAfter, 0));
    EXPECT_FALSE(curve.solve(Kind::Arc, kBefore, kCrest, kCrest * 2, 10000));
    CPoint2 point;
    EXPECT_FALSE(curve.tangentPoints(point, point));
    // Three points in line leave an arc unsolvable, but a parabola accepts them with length zero.
    EXPECT_TRUE(curve.solve(Kind::Parabola, kBefore, kCrest, kCrest * 2, 10000));
    EXPECT_EQ(curve.length(), 0);
}

} // namespace
} // namespace QDX
