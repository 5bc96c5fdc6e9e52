/*
 * Checks how a profile is loaded from vertices, measured, standardised and rid of loops. Each
 * vertex carries a point and the radius of the segment that ends there, zero for a straight; a
 * positive radius turns clockwise, so in a counterclockwise outline it cuts into the area. Loading
 * comes first, since it merges repeated points and refuses radii that are too short, and the later
 * steps work in place on what it leaves. Expected areas, lengths and centroids are worked out by
 * hand from simple figures.
 */
#include "calculations/morph/MorphProfile.h"

#include "calculations/morph/Loops.h"
#include "calculations/morph/MorphLimits.h"
#include "calculations/morph/Stretches.h"
#include "tests/calculations/morph/Morphing.h"
#include "tests/calculations/morph/ProfileFamilies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <utility>

namespace QDX::Calculations::Morph
{
namespace
{

// A failed load is reported but does not stop the test, which then goes on with whatever the load
// left behind.
MorphProfile loaded(std::vector<MorphVertex> vertices)
{
    MorphProfile profile;
    EXPECT_EQ(profile.load(std::move(vertices)), LoadResult::Loaded);
    return profile;
}

TEST(MorphProfile, KeepsTheClosingRadiusWhenPointsRepeat)
{
    // Two of the six vertices lie 0.00005 from a neighbour and merge with it, which leaves four.
    // The last one merges with the first, and its radius of -5 belongs to the closing arc, so it
    // has to pass to vertex 0 instead of vanishing with the point.
    const MorphProfile profile =
        loaded({{{-4, 3}}, {{-4, 0}}, {{-4, 0.00005}, 7}, {{4, 0}}, {{4, 3}}, {{-4.00005, 3}, -5}});
    ASSERT_EQ(profile.count(), 4);

    double x = 0.0;
    double y = 0.0;
    double radius = 0.0;
    EXPECT_TRUE(profile.getX(0, x) && profile.getY(0, y) && profile.getRadius(0, radius));
    EXPECT_EQ(std::tuple(x, y, radius), std::tuple(-4.0, 3.0, -5.0));
    EXPECT_TRUE(profile.getCentre(3, x, y));
    // With four vertices, index 4 is one past the end.
    EXPECT_FALSE(profile.getXY(4, x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(0.0, 0.0));
}

TEST(MorphProfile, AcceptsAHalfCircleShortByRoundingButNoMore)
{
    MorphProfile profile;
    // The chord is 10 long and needs a radius of at least 5. One that is 0.001 short is taken as a
    // half circle of radius 5, which the area confirms; one that is 0.01 short is refused. The
    // area is negative because the arc runs clockwise over the top.
    EXPECT_EQ(profile.load({{{-5, 0}}, {{5, 0}, 4.999}}), LoadResult::Loaded);
    EXPECT_NEAR(profile.area(), -kPi * 25 / 2, 1e-9);
    EXPECT_EQ(profile.load({{{-5, 0}}, {{5, 0}, 4.99}}), LoadResult::RadiusTooShort);
    // The refused load has also cleared the outline that was loaded before it.
    EXPECT_EQ(profile.count(), 0);
    EXPECT_EQ(profile.load({{{1, 1}}, {{1, 1}}}), LoadResult::NoUsableVertices);
}

TEST(MorphProfile, MeasuresAConcaveArcInItsOwnSense)
{
    // A square of side 4 that has lost a half disc of radius 1 from its floor.
    const MorphProfile profile = loaded({{{0, 0}}, {{1, 0}}, {{3, 0}, 1}, {{4, 0}}, {{4, 4}}, {{0, 4}}});
    // The half disc has the area pi / 2 and its centroid at 4 / (3 pi) above the floor, so it
    // takes 2 / 3 from the square's moment of 16 * 2 = 32. The circumference loses the chord of 2
    // from 16 and gains the half circle of length pi.
    const double area = 16 - kPi / 2;
    EXPECT_NEAR(profile.area(), area, 1e-12);
    EXPECT_NEAR(profile.circumference(), 14 + kPi, 1e-12);
    EXPECT_TRUE(agreeWithin(profile.centroid(), {2, (32 - 2.0 / 3) / area}, 1e-12));
}

/// As the stages see it.
MorphProfile standardised(const Testing::Outline& outline)
{
    MorphProfile profile;
    EXPECT_EQ(profile.load(Testing::chainOf(outline)), LoadResult::Loaded);
    profile.standardise();
    return profile;
}

// Compares vertex by vertex, so two outlines are alike only if they also begin at the same vertex
// and run the same way round.
bool drawnAlike(const MorphProfile& a, const MorphProfile& b)
{
    constexpr double kRounding = 1e-9;
    if (a.count() != b.count())
        return false;
    for (int i = 0; i < a.count(); ++i)
        if (!agreeWithin(a.point(i), b.point(i), kRounding) ||
            std::abs(a.radiusAhead(i) - b.radiusAhead(i)) > kRounding)
            return false;
    return true;
}

TEST(MorphProfile, SeesAVertexOnALineOrCircleOrAGapOfAMillimetreAsNothing)
{
    using Testing::Outline;
    const Outline square = Outline::polygon({{0, 0}, {4, 0}, {4, 4}, {0, 4}});
    const Outline horseshoe = Testing::morphProfile("horseshoe");
    // The angles have to rise, since a radius of -5 turns counterclockwise and would otherwise
    // bulge to the wrong side of each chord.
    const auto circleThrough = [](std::initializer_list<double> degrees)
    {
        std::vector<Point2D> corners;
        for (const double angle : degrees)
            corners.push_back(rotated({5, 0}, angle * kDegree));
        Outline circle = Outline::polygon(corners);
        for (auto& segment : circle.segments)
            segment.radius = -5;
        return circle;
    };
    struct Case
    {
        const char* what;
        Outline drawn;
        Outline plain;
    };
    // The plain outline is standardised as well, since standardising may choose another first
    // vertex or direction. The two divided circles both run counterclockwise, yet one is compared
    // with the circle and the other with its reverse.
    for (const auto& [what, drawn, plain] :
         {Case{"a vertex on the floor", Outline::polygon({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}), square},
          {"a gap", Testing::withClosingGap(square), square},
          {"the roof in three", Testing::cutInTwo(Testing::cutInTwo(horseshoe, 2), 2), horseshoe},
          {"a wall in two and a gap", Testing::withClosingGap(Testing::cutInTwo(horseshoe, 3)), horseshoe},
          {"a circle in three", circleThrough({10, 130, 250}), Outline::circle(5)},
          {"a circle in five", circleThrough({-60, 0, 45, 100, 200}), Outline::circle(5).reversed()}})
        EXPECT_TRUE(drawnAlike(standardised(drawn), standardised(plain))) << what;

    // A corner of two millimetres, and two arcs of one radius that meet at an angle, stay as they are drawn.
    EXPECT_EQ(standardised(Outline::polygon({{0, 0}, {2, 0.002}, {4, 0}, {4, 4}, {0, 4}})).count(), 5);
    Outline pointedRoof = Outline::polygon({{-4, 0}, {4, 0}, {4, 3}, {0, 7}, {-4, 3}});
    // Each arc has a chord of 5.66 and a radius of 6, so the two lie on different circles and the
    // ridge at (0, 7) is a real corner.
    pointedRoof.segments[2].radius = pointedRoof.segments[3].radius = -6;
    EXPECT_EQ(standardised(pointedRoof).count(), 5);
}

TEST(MorphProfile, StandardisesAnEmptyOutlineAsItIs)
{
    EXPECT_TRUE(joinedStretches({}).empty());
    MorphProfile empty;
    empty.standardise();
    EXPECT_EQ(empty.count(), 0);
}

TEST(MorphLoops, SliversAndSpikesAreCutOff)
{
    const auto withRoof = [](std::vector<MorphVertex> roof)
    {
        // The square of side 4 comes first, so a roof runs from (4, 4) and is closed by a straight
        // back to (0, 4).
        roof.insert(roof.begin(), {{{0, 4}}, {{0, 0}}, {{4, 0}}, {{4, 4}}});
        return loaded(roof);
    };
    // The cases are a sliver of 0.1 by 0.1, a spike up to y = 5, and a step back of 0.1 along the
    // roof. The last two enclose nothing and show only in the circumference, which is why the area
    // alone would not do. The outline is a copy because removeLoops changes it.
    for (MorphProfile outline : {withRoof({{{1.9, 4}}, {{2, 4.1}}, {{2, 4}}, {{2, 4}}}),
                                 withRoof({{{2, 4}}, {{2, 5}}, {{2, 4}}}), withRoof({{{1.9, 4}}, {{2, 4}}})})
    {
        EXPECT_TRUE(removeLoops(outline));
        EXPECT_NEAR(outline.area(), 16, 1e-9);
        EXPECT_NEAR(outline.circumference(), 16, 1e-9);
    }
}

TEST(MorphLoops, ArcsThatCutThroughTheOutlineMakeItUnsound)
{
    // The upper arc has a half chord of 4 and a radius of 4.5, so it sags by 4.5 - 2.06 = 2.44,
    // through a floor that lies only 2 below.
    MorphProfile throughStraight = loaded({{{0, 0}}, {{8, 0}}, {{8, 2}}, {{0, 2}, 4.5}});
    // The floor arc rises by 5 - 3 = 2 to y = 2, and the roof arc sags by as much from y = 3 to y
    // = 1, so they cross.
    MorphProfile throughArc = loaded({{{0, 0}}, {{8, 0}, 5}, {{8, 3}}, {{0, 3}, 5}});
    EXPECT_FALSE(removeLoops(throughStraight));
    EXPECT_FALSE(removeLoops(throughArc));
}

} // namespace
} // namespace QDX::Calculations::Morph
