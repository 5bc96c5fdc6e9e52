/*
 * Checks how an arc is built from two ends, a radius and a direction, and how a drawing copes with
 * stale ids and coordinates that are not finite.
 */
#include "platform/map/DataProvider.h"

#include <gmock/gmock.h>

#include <cmath>

using namespace GMP;

TEST(Map, AnArcBulgesToTheSideOfItsDirection)
{
    // Both circles of radius 2 pass through the two ends; the direction decides between their
    // centres.
    for (const auto& [clockwise, centre] : {std::pair{true, PointC{0.0, 0.0}}, {false, PointC{-2.0, 2.0}}})
    {
        CircularArcC arc;
        ASSERT_TRUE(arc.Set({-2.0, 0.0}, {0.0, 2.0}, 2.0, clockwise));
        EXPECT_GT(arc.GetPoints().size(), 20U);
        for (const PointC point : arc.GetPoints())
            EXPECT_NEAR(std::hypot(point.x - centre.x, point.y - centre.y), 2.0, 1e-12);
    }
}

TEST(Map, TakesARoundedHalfCircleButNoImpossibleArc)
{
    CircularArcC arc;
    // Half the chord exceeds the radius by 0.0015, which passes as rounding; the 2.99 below is
    // 0.01 short and does not.
    EXPECT_TRUE(arc.Set({-3.0015, 0.0}, {3.0015, 0.0}, 3.0, true));

    for (const double radius : {2.99, 0.0, -4.0, double{NAN}})
    {
        EXPECT_FALSE(arc.Set({-3.0, 0.0}, {3.0, 0.0}, radius, true)) << radius;
        // The arc was good before the loop, so a refused Set must also leave nothing that can be
        // appended.
        EXPECT_FALSE(CompositeCurveC().Append(arc));
    }
}

TEST(Map, AnOldIdNeverRemovesANewItem)
{
    GSV::DataProviderI provider;
    const int old = provider.AddPoint({1.0, 1.0}, GSV::Symbol::Dot);
    provider.RemoveItem(old);
    provider.AddPoint({2.0, 2.0}, GSV::Symbol::Ring);
    provider.AddPoint({NAN, 2.0}, GSV::Symbol::Ring);
    provider.AddLine({{0.0, 0.0}, {INFINITY, 0.0}}, GSV::Colour::Grey);

    provider.RemoveItem(old);

    // The ring at (2, 2) is left. Had it been given the old id, the second removal would have
    // taken it.
    EXPECT_EQ(provider.GetDrawing().markers.size(), 1U);
    EXPECT_TRUE(provider.GetDrawing().strokes.empty());
}
