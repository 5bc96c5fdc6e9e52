/*
 * Checks how paths are built, closed, clipped and expanded on the integer grid of the Clipper
 * library. Points enter in metres, are rounded to units of 0.0001 m and come back in metres, so
 * some results carry small rounding errors. The helper through leaves its path open, whereas
 * square closes it.
 */
#include "calculations/profile/PathHelper.h"
#include "tests/calculations/profile/PointMatchers.h"

#include <clipper.hpp>

#include <limits>
#include <numbers>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using testing::ElementsAre;
using testing::SizeIs;

Path through(std::initializer_list<PathSegment> segments)
{
    Path path;
    for (const PathSegment& segment : segments)
        path.addSegment(segment);
    return path;
}

Path square(double halfSide)
{
    Path path = through({{-halfSide, -halfSide}, {halfSide, -halfSide}, {halfSide, halfSide}, {-halfSide, halfSide}});
    path.close(true);
    return path;
}

TEST(Path, RoundsToATenthOfAMillimetre)
{
    // -1.23456 m is -12345.6 units and becomes -12346, so negative values go to the nearest unit
    // too.
    const std::pair<double, int> cases[] = {{0.00004, 0}, {0.00006, 1}, {-0.00006, -1}, {-1.23456, -12346}};
    for (const auto& [metres, units] : cases)
    {
        EXPECT_EQ(PathHelper::asClipperLibUnits(metres), units);
        EXPECT_EQ(through({{metres, 0}}).discretePathPointAt(0).x, PathHelper::fromClipperLibUnits(units));
    }
}

TEST(Path, CutsAnArcIntoAtMostAHundredChordsOfACentimetreOrMore)
{
    // An arc starts at the point before it. As the first segment it has none, and only its end is
    // left.
    EXPECT_THAT(through({{1, 0, 5}}).points(), ElementsAre(IsAt(1, 0)));

    const std::pair<double, unsigned> cases[] = {{0.005, 2}, {0.255, 27}, {3.0, 102}};
    for (const auto& [length, count] : cases)
    {
        // The arc starts at the top of a circle about the origin and turns length / 5 radians
        // clockwise, so each of its points must lie 5 from the origin.
        const Path arc = through({{0, 5}, {5 * std::sin(length / 5), 5 * std::cos(length / 5), 5}});
        EXPECT_EQ(arc.numDiscretePathPoints(), count);
        EXPECT_NEAR(arc.lineLength(), length, 0.0002);
        for (const Point2D& point : arc.points())
            EXPECT_NEAR(point.length(), 5, 0.0002);
    }
}

TEST(Path, ClosesAnticlockwiseAndOnlyOnce)
{
    for (const bool clean : {false, true})
    {
        Path rectangle = through({{0, 0}, {0, 1}, {0, 3}, {2, 3}, {2, 0}});
        // Negative because the points run clockwise. Closing turns them round and adds the missing
        // side of 2.
        EXPECT_DOUBLE_EQ(rectangle.area(), -6);
        EXPECT_DOUBLE_EQ(rectangle.lineLength(), 8);

        rectangle.close(clean);
        rectangle.close(clean);
        // Six points are the five given and the first one repeated. Cleaning also drops (0, 1),
        // which lies on a straight side.
        EXPECT_EQ(rectangle.numDiscretePathPoints(), clean ? 5u : 6u);
        EXPECT_DOUBLE_EQ(rectangle.area(), 6);
        EXPECT_DOUBLE_EQ(rectangle.lineLength(), 10);
    }

    Path single = through({{1, 2}});
    single.close(true);
    EXPECT_THAT(single.points(), ElementsAre(IsAt(1, 2)));
}

TEST(Path, HoldsNeitherItsBorderNorItsHoles)
{
    // Both squares run anticlockwise, so the inner one is a hole by its nesting and not by its
    // direction.
    Pathes ring(square(2));
    ring.addPath(square(1));
    EXPECT_TRUE(ring.pointWithin({1.5, 0}));
    EXPECT_FALSE(ring.pointWithin({2, 0}));
    EXPECT_FALSE(ring.pointWithin({0, 0}));
    EXPECT_FALSE(square(1).pointWithin({std::numeric_limits<double>::quiet_NaN(), 0}));
}

TEST(Path, ReportsTheFirstCrossingInItsOwnOrder)
{
    const Path open = through({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}});
    Point2D crossing;
    // Along the line the closing edge at x = -1 comes first, but the path reaches its right side
    // earlier.
    EXPECT_TRUE(open.firstIntersectionWithLine({-3, 0.5}, {3, 0.5}, crossing));
    EXPECT_THAT(crossing, IsAt(1, 0.5));
    EXPECT_TRUE(open.firstIntersectionWithLine({-3, 0}, {0, 0}, crossing)) << "the closing edge";
    EXPECT_FALSE(open.firstIntersectionWithLine({-0.5, 1}, {0.5, 1}, crossing)) << "along an edge";
    EXPECT_THAT(crossing, IsAt(-1, 0));

    const Path line = through({{-3, 0}, {0, 0}, {0, 0.5}, {0, 4}, {4, 4}});
    EXPECT_NEAR(line.borderWithinOtherPathes(Pathes(square(1))), 2, 1e-9);
    EXPECT_NEAR(Path::linesWithin(line, square(1)).linesLength(), 2, 1e-9);
}

TEST(Path, CutsARingIntoPiecesWithoutHoles)
{
    const Pathes ring = Path::without(square(2), square(1));
    ASSERT_EQ(ring.numPathes(), 2u);
    EXPECT_GT(ring.pathAt(0).area(), 0);
    EXPECT_GT(ring.pathAt(1).area(), 0);
    // The missing 0.0002 equals two cuts of 0.0001 across the ring, which is 1 wide.
    EXPECT_NEAR(ring.area(), 12 - 2 * 0.0001, 1e-9);
    EXPECT_DOUBLE_EQ(Path::within(square(2), square(1)).area(), 4);
}

TEST(Path, ExpandsRegionsWithRoundCornersAndLinesWithSquareEnds)
{
    // Four strips of 2 * 0.5 add 4, and the four rounded corners together make a circle of radius
    // 0.5.
    EXPECT_NEAR(Path::expand(square(1), 0.5).area(), 4 + 4 + pi / 4, 0.001);
    EXPECT_DOUBLE_EQ(Path::expand(square(1), -0.5).area(), 1);
    // 3 long and 1 wide: nothing is added beyond the ends.
    EXPECT_DOUBLE_EQ(Path::expandLine(through({{0, 0}, {3, 0}}), 0.5).area(), 3);
}

TEST(Path, DropsSliversAndPointsThatAddNothingToALine)
{
    // An area of 0.007 * 0.007 = 0.000049, below the limit of 0.0001.
    Pathes regions(square(0.0035));
    regions.addPath(square(1));
    EXPECT_THAT(PathHelper::profileAreasFromPathes(regions, 0.0001), SizeIs(1));

    using Line = PathHelper::ClipperPath;
    const auto simplified = [](const Line& line) { return PathHelper::simplyfyLine(line, 1.415); };
    EXPECT_THAT(simplified({{0, 0}, {10, 0}, {20, 0}}), SizeIs(3));
    EXPECT_EQ(simplified({{0, 0}, {0, 1}, {10, 0}, {20, 1}, {30, 0}, {30, 10}, {30, 20}}),
              (Line{{0, 0}, {30, 0}, {30, 20}}));
}

TEST(Path, WhatCannotBeClippedGivesEmptyResults)
{
    // 1e15 m would be 1e19 units, more than a signed 64-bit integer holds.
    for (const double bad : {std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::infinity(), 1e15})
    {
        Path spoiled = through({{0, 0}, {3, 0}, {bad, 1, 5}, {3, 3}, {0, 3}});
        spoiled.close(true);
        EXPECT_EQ(spoiled.area(), 0.0);
        for (const Pathes& result :
             {Path::within(spoiled, square(1)), Path::without(square(1), spoiled), Path::expand(spoiled, 1),
              Path::expand(square(1), bad), Path::expandLine(square(1), bad), Path::linesWithin(square(1), spoiled)})
            EXPECT_EQ(result.numPathes(), 0u);
    }
}

} // namespace
} // namespace QDX::Calculations
