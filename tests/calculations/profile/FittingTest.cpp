/*
 * Checks the circle and ellipse fits on points computed from a known figure, so the expected
 * centre, radius, axes and angle are the numbers the points were made from. The circle fits take
 * the points alone; the ellipse fit also takes an iteration limit and a vector that it fills with
 * one flag per point. The later cases spoil the input, first with one outlier and then with points
 * that fit no figure.
 */
#include "calculations/profile/FittingHelper.h"
#include "tests/calculations/profile/PointMatchers.h"
#include "tests/support/ProfilePoints.h"

#include <limits>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using testing::Each;
using Testing::pointsOnCircle;

/// Semi-axes 4 and 2.
std::vector<Point2D> pointsOnEllipse(const Point2D& centre, double angle, int count)
{
    const Point2D major(std::cos(angle), std::sin(angle));
    const Point2D minor(-major.y, major.x);
    // The unit circle is stretched by 4 along the major axis and by 2 along the minor one, so its
    // point (1, 0) becomes centre + 4 * major.
    std::vector<Point2D> points = pointsOnCircle({}, 1, count);
    for (Point2D& point : points)
        point = centre + major * (4 * point.x) + minor * (2 * point.y);
    return points;
}

TEST(Fitting, EveryCircleFitFindsTheCircleFromItsRoofAlone)
{
    const auto fits = {FittingHelper::circleFitQdxLegacy, FittingHelper::circleFitKasa, FittingHelper::circleFitLandau};
    for (const Point2D centre : {Point2D(1, 2), Point2D(-14, 3), Point2D(40, -25)})
    {
        std::vector<Point2D> roof = pointsOnCircle(centre, 5, 24);
        roof.resize(12);

        int method = FittingMethod::CircleQdxLegacy;
        for (const auto fit : fits)
        {
            const FittingResult circle = fit(roof);
            EXPECT_EQ(circle.method, method++);
            EXPECT_THAT(circle.centre, IsNear(centre.x, centre.y, 2e-5));
            EXPECT_NEAR(circle.radius, 5, 2e-5);
        }
    }
}

// Eleven points are too few for this fit, whereas the twelve of the roof above suffice. Radius 0
// says that no circle was fitted.
TEST(Fitting, TheLegacyFitOfFewPointsIsTheirMean)
{
    const FittingResult result = FittingHelper::circleFitQdxLegacy(pointsOnCircle({1, 2}, 5, 11));
    EXPECT_THAT(result.centre, IsAt(1, 2));
    EXPECT_EQ(result.radius, 0.0);
}

TEST(Fitting, FindsAnExactEllipseAndRejectsNoneOfItsPoints)
{
    for (const double angle : {0.0, pi / 6, pi / 2, 2.5})
    {
        for (const int count : {5, 6, 7, 40})
        {
            std::vector<bool> inliers;
            const auto ellipse =
                FittingHelper::ellipseFitFitzgibbon(pointsOnEllipse({90, -2}, angle, count), inliers, 10);
            EXPECT_THAT(ellipse.centre, IsAt(90, -2));
            EXPECT_NEAR(ellipse.semiAxisA, 4, 1e-6);
            EXPECT_NEAR(ellipse.semiAxisB, 2, 1e-6);
            // An axis at some angle is the same axis half a turn further on, so only the
            // difference modulo pi counts.
            EXPECT_NEAR(std::remainder(ellipse.angle - angle, pi), 0, 1e-6);
            EXPECT_EQ(inliers, std::vector<bool>(count, true));
        }
    }
}

TEST(Fitting, OnlyTheIteratedEllipseIgnoresAHitOnTheVentilationDuct)
{
    std::vector<Point2D> points = pointsOnEllipse({1, 2}, 0, 40);
    points[10].y -= 0.8;
    std::vector<bool> expected(points.size(), true);
    std::vector<bool> inliers;

    const FittingResult unfitted = FittingHelper::ellipseFitFitzgibbon(points, inliers, 0);
    EXPECT_EQ(unfitted.semiAxisA, 0.0);
    EXPECT_EQ(inliers, expected);

    expected[10] = false;
    // One pass already flags the outlier but has still fitted it, hence the short minor axis. Only
    // fitting again without it brings back 2.
    const FittingResult once = FittingHelper::ellipseFitFitzgibbon(points, inliers, 1);
    EXPECT_EQ(once.method, FittingMethod::EllipseFitzgibbon);
    EXPECT_LT(once.semiAxisB, 1.99);
    EXPECT_EQ(inliers, expected);

    const FittingResult iterated = FittingHelper::ellipseFitFitzgibbon(points, inliers, 10);
    EXPECT_EQ(iterated.method, FittingMethod::EllipseFitzgibbonIterated);
    EXPECT_NEAR(iterated.semiAxisB, 2, 1e-6);
    EXPECT_EQ(inliers, expected);
}

TEST(Fitting, DegeneratePointsGiveNoPlausibleFigure)
{
    // Twelve points, so that the legacy fit does not stop at the mean it gives for few points.
    std::vector<Point2D> collinear;
    for (int i = 0; i < 12; ++i)
        collinear.emplace_back(i, 2 * i + 1);
    std::vector<Point2D> notFinite = pointsOnCircle({}, 5, 12);
    notFinite[3].x = std::numeric_limits<double>::infinity();

    for (const auto& points : {{}, collinear, notFinite, std::vector(12, Point2D(1, 1))})
    {
        std::vector<bool> inliers;
        const FittingResult ellipse = FittingHelper::ellipseFitFitzgibbon(points, inliers, 10);
        EXPECT_THAT(ellipse.centre, IsAt(0, 0));
        EXPECT_EQ(ellipse.semiAxisA, 0.0);
        EXPECT_THAT(inliers, Each(true));

        // isnormal is false for 0 as well as for NaN and infinity, which covers the radius 0 that
        // this fit gives for no points.
        EXPECT_FALSE(std::isnormal(FittingHelper::circleFitQdxLegacy(points).radius));
        EXPECT_FALSE(std::isfinite(FittingHelper::circleFitKasa(points).radius));
        EXPECT_FALSE(std::isfinite(FittingHelper::circleFitLandau(points).radius));
    }
}

} // namespace
} // namespace QDX::Calculations
