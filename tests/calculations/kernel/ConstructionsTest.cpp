/*
 * Checks the geometric building blocks for straights and arcs: centres, lengths, points at a
 * distance, projections and intersections. Elements are given by start, end and signed radius,
 * where a positive radius turns right and zero means straight. Results come back through output
 * arguments beside a status, so the tests examine both, including the clamped foot left behind
 * when a projection misses. Much of the effort goes into element ends, where neighbours must
 * neither leave a gap nor disagree.
 */
#include "calculations/kernel/Constructions.h"

#include "calculations/kernel/Intersections.h"
#include "tests/calculations/kernel/KernelMatchers.h"

namespace QDX
{
namespace
{

using std::numbers::pi;

TEST(Constructions, ArcCentreLiesOnTheSideOfTheTurnAndForgivesARoundedHalfCircle)
{
    const struct
    {
        double radius;
        CPoint2 centre;
        double length;
        // Half the chord is 1, so for radius 2 the centre lies sqrt(3) to the side and the length
        // is 2 * 2 * asin(1 / 2) = 2 pi / 3. A radius short by 0.0019 still passes as a half
        // circle, one short by 0.003 does not, yet both yield the chord's midpoint and length pi.
        bool valid;
    } cases[] = {{2, {1, -std::sqrt(3)}, 2 * pi / 3, true},
                 {-2, {1, std::sqrt(3)}, 2 * pi / 3, true},
                 {1, {1, 0}, pi, true},
                 {0.9981, {1, 0}, pi, true},
                 {0.997, {1, 0}, pi, false},
                 {0, {1, 0}, 2, false}};
    for (const auto& arc : cases)
    {
        SCOPED_TRACE(arc.radius);
        // Starts as the opposite of the expected flag, so the case fails if arcCentre leaves it
        // unwritten.
        bool valid = !arc.valid;
        EXPECT_THAT(arcCentre({0, 0}, {2, 0}, arc.radius, &valid), IsNear(arc.centre));
        EXPECT_EQ(valid, arc.valid);
        EXPECT_NEAR(arcLength({0, 0}, {2, 0}, arc.radius), arc.length, 1e-12);
    }
}

TEST(Constructions, PointOnArcTurnsWithTheRadius)
{
    CCurvePoint found;
    // A left turn of radius 1 begins southwards at (0, 0); a quarter of it ends at (1, -1),
    // heading east.
    pointOnArc({0, 0}, {2, 0}, -1, pi / 2, found);
    EXPECT_THAT(found.point, IsNear({1, -1}));
    EXPECT_NEAR(found.direction, pi / 2, 1e-12);
    // The straight is only 5 long, but the distance of 10 is laid off beyond its end without
    // clamping.
    pointOnStraight({0, 0}, {3, 4}, 10, found);
    EXPECT_THAT(found.point, IsNear({6, 8}));
}

TEST(Constructions, ProjectionStaysWithinAHalfCircleAtBothEnds)
{
    const struct
    {
        CPoint2 point;
        // The clockwise half circle is 5 pi long. Point (1, 1) lies 135 degrees after the start,
        // so its stationing is 5 * 0.75 pi = 3.75 pi; a miss reports the stationing of the nearer
        // end.
        Projection status;
        double stationing;
    } cases[] = {{{-5.1, -0.0003}, Projection::OnElement, 0},     {{-5.1, -0.0006}, Projection::BeforeStart, 0},
                 {{5.1, -0.0003}, Projection::OnElement, 5 * pi}, {{1, -3}, Projection::BeyondEnd, 5 * pi},
                 {{1, 1}, Projection::OnElement, 3.75 * pi},      {{0, 0.001}, Projection::OnElement, 2.5 * pi}};
    // Mirroring the point together with the radius must change neither status nor stationing.
    for (const double sense : {1.0, -1.0})
        for (const auto& expected : cases)
        {
            CCurvePoint foot;
            const CPoint2 point(expected.point.x, sense * expected.point.y);
            EXPECT_EQ(projectOntoArc({-5, 0}, {5, 0}, 5 * sense, point, foot), expected.status);
            EXPECT_NEAR(foot.stationing, expected.stationing, 1e-9);
        }
}

TEST(Constructions, StraightTakesItsEndsButNothingPastThem)
{
    CCurvePoint foot;
    EXPECT_EQ(projectOntoStraight({0.1, 0.2}, {3.1, 4.2}, {3.1, 4.2}, foot), Projection::OnElement);
    EXPECT_NEAR(foot.stationing, 5, 1e-12);
    // Only 0.1 mm before the start already counts as outside, unlike the 0.3 mm an arc accepts.
    EXPECT_EQ(projectOntoStraight({0, 0}, {0, 4}, {1, -0.0001}, foot), Projection::BeforeStart);
    EXPECT_EQ(foot.point, CPoint2(0, 0));
}

TEST(Intersections, TellsParallelLinesFromTheSameLineAlsoWhenUpright)
{
    CPoint2 crossing;
    EXPECT_EQ(intersectLines({1, 0}, {1, 1}, {2, 0}, {2, 1}, crossing), Intersection::None);
    EXPECT_EQ(intersectLines({1, 0}, {1, 1}, {1, 5}, {1, 3}, crossing), Intersection::SameLine);

    const CPoint2 grid(2683026.061, 5298765.432);
    // Taken relative to grid, the lines y = x and x + y = 4 meet at (2, 2). Subtracting grid again
    // shows whether the large coordinates cost precision.
    EXPECT_EQ(intersectLines(grid, grid + CPoint2(1, 1), grid + CPoint2(3, 1), grid + CPoint2(1, 3), crossing),
              Intersection::OnePoint);
    EXPECT_THAT(crossing - grid, IsNear({2, 2}));
}

TEST(Intersections, SegmentsMeetOnlyWithinBoth)
{
    CPoint2 crossing;
    EXPECT_EQ(intersectSegments({0, 0}, {2, 2}, {0, 2}, {2, 0}, crossing), Intersection::OnePoint);
    EXPECT_EQ(intersectSegments({0, 0}, {0.9, 0.9}, {0, 2}, {2, 0}, crossing), Intersection::None);
    // Segments on one line count as SameLine even if they share a single point; with a gap between
    // them the answer is None.
    EXPECT_EQ(intersectSegments({0, 0}, {1, 1}, {1, 1}, {2, 2}, crossing), Intersection::SameLine);
    EXPECT_EQ(intersectSegments({0, 0}, {1, 1}, {2, 2}, {3, 3}, crossing), Intersection::None);
}

TEST(Intersections, LineThroughAVertexMeetsBothNeighbours)
{
    // The line passes through the shared vertex at many positions, so rounding falls on either
    // side of it. Each neighbour must report the hit by itself, or a line could slip through the
    // joint.
    for (double x = -0.95; x < 1; x += 0.0737)
    {
        const CPoint2 apex(x, 6.1 + x / 3);
        const CPoint2 a(x, -1000);
        const CPoint2 b(x, 1000);
        CPoint2 first;
        CPoint2 second;
        EXPECT_EQ(intersectLineWithSegment(a, b, {-4.3, 3.7}, apex, first), Intersection::OnePoint);
        EXPECT_EQ(intersectLineWithSegment(a, b, apex, {4.3, 3.7}, first), Intersection::OnePoint);
        EXPECT_EQ(intersectLineWithArc(a, b, {-4.3, 3.7}, apex, 7, first, second), Intersection::OnePoint);
        EXPECT_EQ(intersectLineWithArc(a, b, {4.3, 3.7}, apex, -7, first, second), Intersection::OnePoint);
        EXPECT_THAT(second, IsNear(apex));
    }
}

TEST(Intersections, LineCutsTouchesOrMissesAnArc)
{
    CPoint2 first;
    CPoint2 second;
    const auto atHeight = [&](double y) {
        // The two points given for the line only fix its course: both lie outside the circle. The
        // hits are ordered from the arc's start, so (-4, 3) comes first although the line runs
        // west.
        return intersectLineWithArc({9, y}, {8, y}, {-5, 0}, {5, 0}, 5, first, second);
    };
    EXPECT_EQ(atHeight(3), Intersection::TwoPoints);
    EXPECT_THAT(first, IsNear({-4, 3}));
    EXPECT_THAT(second, IsNear({4, 3}));
    EXPECT_EQ(atHeight(5), Intersection::Tangent);
    EXPECT_THAT(second, IsNear({0, 5}));
    EXPECT_EQ(atHeight(5.001), Intersection::None);
    // The full circle would be cut at this height, but the arc is only its upper half.
    EXPECT_EQ(atHeight(-3), Intersection::None);
}

} // namespace
} // namespace QDX
