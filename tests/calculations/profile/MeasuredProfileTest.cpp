/*
 * Compares a measured outline with a reference outline and checks the areas, lengths, crossings
 * and fitted centres that result. Apart from the first case, each builds a calculator from two
 * profiles, reference first and comparison second. Filters set on it stay in force for the calls
 * that follow, until they are replaced or reset. The shapes are mostly squares and circles, so the
 * expected values follow from plain geometry.
 */
#include "calculations/profile/MeasuredProfileCalculator.h"
#include "tests/calculations/profile/PointMatchers.h"
#include "tests/support/Outline.h"
#include "tests/support/ProfilePoints.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::measured;
using Testing::Outline;
using Testing::pointsOnCircle;
using testing::SizeIs;
using Method = GeologicalOverProfileMethod;

/// Anticlockwise from the bottom left.
std::vector<Point2D> square(double halfSide)
{
    return {{-halfSide, -halfSide}, {halfSide, -halfSide}, {halfSide, halfSide}, {-halfSide, halfSide}};
}

// Each region is measured as the comparison profile against an empty reference, so the sum rests
// on comparisonArea, which other cases check on plain squares.
double areaOf(const std::vector<Polygon>& regions)
{
    double area = 0;
    for (const Polygon& region : regions)
        area += MeasuredProfileCalculator(measured({}), measured(region.points())).comparisonArea();
    return area;
}

// Both coordinates hold this one value when a search finds no crossing, so a caller has to test
// for it before using the point as a position.
bool isNoCrossing(const Point2D& point)
{
    return point.x == 3.4028234663852886e38 && point.y == point.x;
}

TEST(MeasuredProfile, ReadsAsAClosedPolygon)
{
    MeasuredProfile profile;
    EXPECT_THAT(profile.getSegmentEndAt(0), IsAt(0, 0));

    profile.addPoint({1, 1});
    // A single point is returned even for index 7, whereas the triangle below gives the origin for
    // index 3, one past its last segment.
    EXPECT_THAT(profile.getSegmentEndAt(7), IsAt(1, 1));
    EXPECT_EQ(profile.getCircumference(), 0.0);

    profile.addPoint({4, 1});
    profile.addPoint({4, 5});
    EXPECT_EQ(profile.getNumSegments(), 3u);
    EXPECT_THAT(profile.getSegmentEndAt(2), IsAt(1, 1));
    EXPECT_THAT(profile.getSegmentEndAt(3), IsAt(0, 0));
    EXPECT_EQ(profile.getCircumference(), 12.0);

    profile.reset();
    EXPECT_EQ(profile.getNumPoints(), 0u);
}

TEST(ProfileComparison, ATunnelDrivenOffLineLeavesTwoCrescents)
{
    constexpr double kRadius = 5;
    constexpr double kShift = 0.3;
    // Area common to two circles of radius r whose centres lie d apart. What it leaves of either
    // circle is a crescent of about 2 * r * d, here 2 * 5 * 0.3 = 3.
    const double lens = 2 * kRadius * kRadius * std::acos(kShift / (2 * kRadius)) -
                        kShift / 2 * std::sqrt(4 * kRadius * kRadius - kShift * kShift);
    const double crescent = pi * kRadius * kRadius - lens;

    double worst = 0.0;
    for (const Outline& design : {Outline::circle(kRadius), Outline::circle(kRadius).reversed()})
    {
        const MeasuredProfileCalculator calculator(design.definition(),
                                                   measured(pointsOnCircle({kShift, 0}, kRadius, 200)));
        // A polygon of 200 points on the circle is about 0.013 smaller than the full 78.54. Over-
        // and underbreak share that difference, so each stays within 0.01.
        EXPECT_NEAR(calculator.overProfileArea(), crescent, 0.01);
        EXPECT_NEAR(calculator.underProfileArea(), crescent, 0.01);
        EXPECT_NEAR(areaOf(calculator.overProfileAreaPathes()), crescent, 0.01);
        worst = std::max({worst, std::abs(calculator.overProfileArea() - crescent),
                          std::abs(calculator.underProfileArea() - crescent)});
        EXPECT_NEAR(calculator.referenceCircumference(), 2 * pi * kRadius, 1e-9);
        EXPECT_NEAR(calculator.calculateProfilePoint({5.3, 0}).distance, kShift, 1e-9);
    }
    RecordProperty("WorstSquareMillimetres", static_cast<int>(worst * 1e6));
}

TEST(ProfileComparison, APilotTunnelIsAllUnderbreak)
{
    // The comparison square is listed clockwise, yet its area must come out as plus 4. The
    // underbreak is the ring around it, 16 - 4 = 12.
    const MeasuredProfileCalculator calculator(measured(square(2)), measured({{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}));
    EXPECT_DOUBLE_EQ(calculator.comparisonArea(), 4);
    EXPECT_EQ(calculator.overProfileArea(), 0.0);
    EXPECT_THAT(calculator.overProfileAreaPathes(), IsEmpty());
    EXPECT_NEAR(calculator.underProfileArea(), 12, 0.001);
    EXPECT_NEAR(areaOf(calculator.underProfileAreaPathes()), 12, 0.001);

    const std::vector<Polyline> lines = calculator.comparisonCircumferenceLines(true);
    ASSERT_THAT(lines, SizeIs(1));
    EXPECT_THAT(lines[0].points(), SizeIs(5));
}

TEST(ProfileComparison, FiltersCutAreasAndLengths)
{
    MeasuredProfileCalculator calculator(measured(square(1)), measured(square(2)));
    EXPECT_FALSE(calculator.isInFilteredArea({0, 5000}));

    calculator.setFilterExcludeAbove(-1);
    // A second limit of the same kind replaces the first. Up to y = 1 the square of side 4 keeps 4
    // * 3 = 12; with -1 still in force only 4 would be left.
    calculator.setFilterExcludeAbove(1);
    EXPECT_NEAR(calculator.comparisonArea(), 12, 1e-9);
    // The bottom counts 4 and each wall 3; the line along which the filter cuts is not part of the
    // length.
    EXPECT_NEAR(calculator.comparisonCircumference(), 10, 1e-9);
    EXPECT_TRUE(calculator.isInFilteredArea({0, 1})) << "on the border";
    EXPECT_FALSE(calculator.isInFilteredArea({0, 0.999}));

    // The wedge adds to the limit above and takes the upper right quadrant: 2 of the comparison
    // area and 1 of the reference area. That leaves 10 - 3 = 7 of overbreak.
    calculator.setFilterExcludeBetweenAngles(0, pi / 2, {0, 0});
    EXPECT_NEAR(calculator.comparisonArea(), 10, 1e-9);
    EXPECT_NEAR(calculator.referenceArea(), 3, 1e-9);
    EXPECT_NEAR(calculator.overProfileArea(), 7, 0.001);

    calculator.resetAllFilters();
    calculator.setFilterExcludeBelow(0);
    calculator.setFilterExcludeLeftOf(-0.5);
    calculator.setFilterExcludeRightOf(1.5);
    EXPECT_NEAR(calculator.comparisonArea(), 4, 1e-9);
    // What remains of the reference is its top from x = -0.5 to 1 and its right wall from y = 0 to
    // 1, so 1.5 + 1.
    EXPECT_NEAR(calculator.referenceCircumference(), 2.5, 1e-9);
    EXPECT_THAT(calculator.referenceCircumferenceLines(false), testing::Not(IsEmpty()));

    calculator.setFilterExcludeAbove(-1);
    EXPECT_EQ(calculator.comparisonArea(), 0.0) << "two filters that between them exclude everything";
}

TEST(ProfileComparison, WhatAnyAngleFilterExcludesStaysExcluded)
{
    using Wedges = std::vector<std::pair<double, double>>;
    // Angles count clockwise from straight up. Of the two wedges between a pair of angles the
    // narrower one is excluded, so 7 pi / 4 to pi / 4 is the top quarter. At exactly half a turn
    // the wedge runs from the smaller value to the larger, which makes pi / 2 to 3 pi / 2 the
    // lower half. Overlaps count once: the first pair together covers 3 / 8 of 16, leaving 10.
    const struct
    {
        Wedges wedges;
        double area;
        Point2D excluded;
        Point2D kept;
    } cases[] = {
        {{{0, pi / 2}, {pi / 4, 3 * pi / 4}}, 10, {2, 1}, {-1, 2}},
        {{{0, pi / 2}, {pi / 2, 0}}, 12, {2, 1}, {-1, 2}},
        {{{-pi / 4, pi / 4}}, 12, {0, 2}, {0, -2}},
        {{{7 * pi / 4, pi / 4}}, 12, {2, 2}, {0, -2}},
        {{{pi / 2, 3 * pi / 2}}, 8, {0, -2}, {0, 2}},
        {{{-pi / 2, pi / 2}}, 8, {0, 2}, {0, -2}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.wedges));
        MeasuredProfileCalculator calculator(measured(square(2)), measured(square(2)));
        for (const auto& [from, to] : c.wedges)
            calculator.setFilterExcludeBetweenAngles(from, to, {0, 0});
        EXPECT_NEAR(calculator.comparisonArea(), c.area, 0.001);
        EXPECT_NEAR(calculator.comparisonCircumference(), c.area, 0.001) << "equal on a square of side 4";
        EXPECT_TRUE(calculator.isInFilteredArea(c.excluded));
        EXPECT_FALSE(calculator.isInFilteredArea(c.kept));
    }
}

TEST(ProfileComparison, FindsTheNearestRockAlongALine)
{
    MeasuredProfileCalculator calculator(Outline::circle(0.5).definition(), measured(square(1)));
    // The first search below still finds (1, 0) in the excluded half, so the filter has no say in
    // it.
    calculator.setFilterExcludeRightOf(0);
    EXPECT_THAT(calculator.horizontalDistanceToComparisonProfile({0, 0}), IsAt(1, 0)) << "the first of two as near";
    EXPECT_THAT(calculator.verticalDistanceToComparisonProfile({0.2, 0.1}), IsAt(0.2, 1));
    // The direction is the normal of the reference circle, here from the origin through the point.
    // Scaling (-0.3, 0.4) by 2.5 brings it to y = 1. Without a reference, as below, there is no
    // such direction.
    EXPECT_THAT(calculator.radialDistanceToComparisonProfile({-0.3, 0.4}), IsAt(-0.75, 1));
    EXPECT_PRED1(isNoCrossing, calculator.horizontalDistanceToComparisonProfile({0, 5}));

    const MeasuredProfileCalculator withoutNormal(measured({}), measured(square(1)));
    EXPECT_PRED1(isNoCrossing, withoutNormal.radialDistanceToComparisonProfile({0.2, 0.1}));
}

TEST(ProfileComparison, CrossesThePolygonOfTheUnfilteredVertices)
{
    MeasuredProfileCalculator calculator(measured(square(2)), measured({{-1, -1}, {1, -1}, {1, 1}, {0, 3}, {-1, 1}}));
    EXPECT_THAT(calculator.intersectionsAtGivenUpOffsetOfComparisonProfile(0), ElementsAre(IsAt(-1, 0), IsAt(1, 0)));
    EXPECT_THAT(calculator.intersectionsAtGivenUpOffsetOfReferenceProfile(0), ElementsAre(IsAt(-2, 0), IsAt(2, 0)));
    EXPECT_THAT(calculator.intersectionsAtGivenRightOffsetOfReferenceProfile(1), ElementsAre(IsAt(1, -2), IsAt(1, 2)));

    // The filter drops the vertex (0, 3), and the polygon closes directly from (1, 1) to (-1, 1).
    // The crossing is therefore at y = 1; clipping the outline would have given 1.5.
    calculator.setFilterExcludeAbove(1.5);
    EXPECT_THAT(calculator.intersectionsAtGivenRightOffsetOfComparisonProfile(0.5),
                ElementsAre(IsAt(0.5, -1), IsAt(0.5, 1)));
    // Only the two lower corners of the reference are left, and they make no polygon.
    EXPECT_THAT(calculator.intersectionsAtGivenRightOffsetOfReferenceProfile(1), IsEmpty());
}

TEST(ProfileComparison, FitsTheCentreToTheUnfilteredPoints)
{
    const auto unknown = static_cast<FittingMethod::Method>(7);
    std::vector<Point2D> points = pointsOnCircle({1, 2}, 5, 24);
    points[18] = {3, -2};
    MeasuredProfileCalculator calculator(measured({}), measured(points));

    // The moved point lies sqrt(20) = 4.47 from the centre instead of 5. With y = -2 it is
    // filtered out before the fit, so the other points still give the exact centre.
    calculator.setFilterExcludeBelow(0);
    for (int method = FittingMethod::CircleQdxLegacy; method <= FittingMethod::EllipseFitzgibbonIterated; ++method)
    {
        const auto fit = calculator.leastSquarePointOfComparisonProfile(static_cast<FittingMethod::Method>(method));
        EXPECT_EQ(fit.method, method);
        EXPECT_THAT(fit.centre, IsNear(1, 2, 2e-5));
    }
    EXPECT_THAT([&] { calculator.leastSquarePointOfComparisonProfile(unknown); },
                testing::ThrowsMessage<std::runtime_error>("Fitting method not implemented"));

    // With two points the mean is returned whatever the method, so even the unknown one does not
    // throw. With no points left the centre is the origin.
    const MeasuredProfileCalculator twoPoints(measured({}), measured({{1, 1}, {3, 5}}));
    EXPECT_THAT(twoPoints.leastSquarePointOfComparisonProfile(unknown).centre, IsAt(2, 3));
    calculator.setFilterExcludeBelow(100);
    EXPECT_THAT(calculator.leastSquarePointOfComparisonProfile(unknown).centre, IsAt(0, 0));
}

TEST(ProfileComparison, APocketBeyondTheD1LineIsGeologicalDownToTheChosenLine)
{
    // 0.1 m of overbreak all round, and a pocket 2 m wide that reaches 1 m into the roof.
    const auto rock =
        measured({{-4.1, -4.1}, {4.1, -4.1}, {4.1, 4.1}, {1, 4.1}, {1, 5}, {-1, 5}, {-1, 4.1}, {-4.1, 4.1}});
    MeasuredProfileCalculator calculator(measured(square(4)), rock);

    // The pocket is geological because it reaches beyond the first distance, 0.4. Its height is
    // then counted from the reference line, from the second distance or, for the unnamed method,
    // from the first: 5 - 4 = 1, 5 - 4.3 = 0.7 and 5 - 4.4 = 0.6, each times the width of 2.
    EXPECT_NEAR(calculator.geologicalOverProfileArea(Method::BandFromReference, 0.4, 0.3), 2 * 1.0, 0.001);
    EXPECT_NEAR(calculator.geologicalOverProfileArea(Method::BandFromD2, 0.4, 0.3), 2 * 0.7, 0.001);
    EXPECT_NEAR(calculator.geologicalOverProfileArea(static_cast<Method::Method>(2), 0.4, 0.3), 2 * 0.6, 0.001);
    EXPECT_THAT(calculator.geologicalOverProfileAreaPathes(Method::BandFromReference, 1.1, 0), IsEmpty());

    const auto [geological, other] = calculator.overProfileDividedByGeologicalAreaPathes(Method::BandFromD2, 0.4, 0.3);
    EXPECT_NEAR(areaOf(geological), 2 * 0.7, 0.001);
    EXPECT_NEAR(areaOf(geological) + areaOf(other), calculator.overProfileArea(), 0.001);

    calculator.setFilterExcludeLeftOf(0);
    EXPECT_NEAR(calculator.geologicalOverProfileArea(Method::BandFromReference, 0.4, 0), 1.0, 0.001);
}

TEST(ProfileComparison, DegenerateProfilesGiveNeutralResults)
{
    // Too few points, points on one line, and coordinates that are not finite or, like 1e300, far
    // beyond the range of a 64-bit integer.
    const std::vector<Point2D> degenerate[] = {
        {},
        {{1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}},
        {{0, 0}, {3, 0}, {std::numeric_limits<double>::quiet_NaN(), 1}, {3, 3}},
        {{0, 0}, {3, 0}, {std::numeric_limits<double>::infinity(), 1}, {3, 3}},
        {{0, 0}, {3, 0}, {1e300, -1e15}, {3, 3}},
    };
    for (const std::vector<Point2D>& points : degenerate)
    {
        SCOPED_TRACE(testing::PrintToString(points));
        MeasuredProfileCalculator asComparison(measured(square(2)), measured(points));
        MeasuredProfileCalculator asReference(measured(points), measured(square(2)));
        for (const bool filtered : {false, true})
        {
            if (filtered)
            {
                asComparison.setFilterExcludeBetweenAngles(0, 1, {});
                asReference.setFilterExcludeBetweenAngles(0, 1, {});
            }
            EXPECT_EQ(asComparison.comparisonArea(), 0.0);
            EXPECT_EQ(asComparison.overProfileArea(), 0.0);
            // Only finiteness is asked for, since points that enclose no area can still have a
            // length.
            EXPECT_TRUE(std::isfinite(asComparison.comparisonCircumference()));
            EXPECT_EQ(asComparison.geologicalOverProfileArea(Method::BandFromReference, 0.2, 0), 0.0);
            EXPECT_THAT(asReference.underProfileAreaPathes(), IsEmpty());
            EXPECT_EQ(asReference.geologicalOverProfileArea(Method::BandFromReference, 0.2, 0), 0.0);
            EXPECT_TRUE(std::isfinite(asReference.calculateProfilePoints({{1, 2}}).at(0).derolment));
        }
    }
}

} // namespace
} // namespace QDX::Calculations
