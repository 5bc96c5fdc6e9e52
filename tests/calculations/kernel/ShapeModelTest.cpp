/*
 * Tests shape lists and the model that combines a horizontal, a vertical and a transverse course,
 * up to tunnel metres and sections across an axis. Helpers turn bare vertices into linked shapes
 * with accumulated stationing, and the fixture adds gradient and slope points on top of a fixed
 * horizontal course. Offsets to the right are positive, so in a clockwise outline a negative
 * distance means outside. The model is updated after each change, before it is queried.
 */
#include "calculations/kernel/ShapeModel.h"

#include "calculations/kernel/Constructions.h"
#include "calculations/kernel/Section.h"
#include "tests/calculations/kernel/KernelMatchers.h"

namespace QDX
{
namespace
{

struct Vertex
{
    CPoint2 point;
    double radius = 0.0; ///< Of the segment that ends here.
};

// Stationing grows by the length of the segment that ends at each vertex. The first vertex is
// always the Start, whatever its radius, and keeps the stationing of a new shape.
std::vector<std::unique_ptr<CPointShape>> shapesThrough(const std::vector<Vertex>& vertices)
{
    std::vector<std::unique_ptr<CPointShape>> shapes;
    for (const Vertex& vertex : vertices)
    {
        auto shape = std::make_unique<CPointShape>();
        shape->setCode(shapes.empty() ? ShapeCode::Start : vertex.radius == 0 ? ShapeCode::Straight : ShapeCode::Arc);
        shape->setX(vertex.point.x);
        shape->setY(vertex.point.y);
        shape->setRadius(vertex.radius);
        if (!shapes.empty())
            shape->setStationing(shapes.back()->stationing() +
                                 arcLength(shapes.back()->point(), vertex.point, vertex.radius));
        shapes.push_back(std::move(shape));
    }
    return shapes;
}

CShapeList listThrough(const std::vector<Vertex>& vertices)
{
    CShapeList list;
    for (auto& shape : shapesThrough(vertices))
        list.append(std::move(shape));
    // Appending alone is not relied on for neighbour links; they are set up once all shapes are in
    // place.
    list.relink();
    return list;
}

double distanceToTheRight(const CShapeList& list, const CPoint2& point)
{
    CProjectionResult record;
    double distance = 0.0;
    EXPECT_NE(list.projectPoint(point, record, distance), nullptr);
    return distance;
}

CPoint2 normalAt(const CShapeList& list, double stationing)
{
    CPoint2 normal;
    EXPECT_NE(list.normalAtStationing(stationing, normal), nullptr);
    return normal;
}

TEST(ShapeList, WedgeOutsideASharpCornerIsOutside)
{
    // The repeated (4, 0) makes a segment of zero length at the corner, which must not upset the
    // side decision.
    const CShapeList clockwise = listThrough({{{-4, 0}}, {{-2, 4}}, {{2, 4}}, {{4, 0}}, {{4, 0}}, {{-4, 0}}});
    // Each point is sqrt(0.01 + 0.09) from a corner and lies on the inner side of one adjoining
    // edge when that edge is extended. For (4.1, -0.3) it is the slanted edge, so testing that
    // edge alone would call the point inside.
    for (const CPoint2& point : {CPoint2(4.1, -0.3), CPoint2(4.3, 0.1), CPoint2(-4.1, -0.3), CPoint2(-4.3, 0.1)})
        EXPECT_NEAR(distanceToTheRight(clockwise, point), -std::sqrt(0.1), 1e-12) << point.x << ' ' << point.y;
}

TEST(ShapeList, TipOfACuspIsOutside)
{
    // The large half circle reaches (5, 0) heading south and the small one leaves it heading
    // north. Below that tip the two tangents disagree about which side is inside, on both sides of
    // x = 5.
    const CShapeList clockwise = listThrough({{{-5, 0}}, {{5, 0}, 5}, {{0, 0}, -2.5}, {{-5, 0}, -2.5}});
    for (const double x : {-5.1, -4.9, 4.9, 5.1})
        EXPECT_LT(distanceToTheRight(clockwise, {x, -1}), 0) << x;
}

TEST(ShapeList, OnlyEndsThatMeetHaveABisector)
{
    const double diagonal = std::sqrt(0.5);
    const CShapeList open = listThrough({{{0, 0}}, {{0, 1}}, {{1, 1}}, {{1, 0}}});
    // Within a millimetre of the vertex at stationing 1 the normal is the mean of (1, 0) and (0,
    // -1), brought to unit length; at 1.0011 the following segment's own normal applies.
    EXPECT_THAT(normalAt(open, 1.0009), IsNear({diagonal, -diagonal}));
    EXPECT_THAT(normalAt(open, 1.0011), IsNear({0, -1}));
    EXPECT_THAT(normalAt(open, 0), IsNear({1, 0}));
    EXPECT_THAT(normalAt(open, 3), IsNear({-1, 0}));

    const CShapeList closed = listThrough({{{0, 0}}, {{0, 1}}, {{1, 1}}, {{1, 0}}, {{0, 0}}});
    // Closing the outline makes its first and last shape neighbours, so stationings 0 and 4 share
    // the bisector of (1, 0) and (0, 1).
    EXPECT_THAT(normalAt(closed, 0), IsNear({diagonal, diagonal}));
    EXPECT_THAT(normalAt(closed, 4), IsNear({diagonal, diagonal}));
}

TEST(ShapeList, SortsEitherWayAndLinksNeighbours)
{
    CShapeList list = listThrough({{{0, 0}}, {{0, 1}}, {{0, 2}}});
    list.sortElements(SortMode::StationingDescending);
    // Sorting by key must leave the descending order in place: stationing 2 is still first
    // afterwards.
    list.sortElements(SortMode::KeyAscending);
    list.relink();
    EXPECT_EQ(list.first()->stationing(), 2);
    EXPECT_EQ(list.first()->previous(), nullptr);
    EXPECT_EQ(list.at(1)->next(), list.last());
    EXPECT_EQ(list.at(3), nullptr);
}

class ShapeModel : public testing::Test
{
protected:
    /// North for 100 m, then east for 900 m.
    ShapeModel()
    {
        // The vertices get stationings 0, 100, 500 and 1000, and the course bends only at 100.
        for (auto& shape : shapesThrough({{{0, 0}}, {{0, 100}}, {{400, 100}}, {{900, 100}}}))
            m_model.addHorizontal(std::move(shape));
        m_model.update();
    }

    void addHeight(double stationing, double height, ShapeCode code = ShapeCode::Kink, double radius = 0.0)
    {
        auto point = std::make_unique<CHeightShape>();
        point->setCode(code);
        point->setStationing(stationing);
        point->setHeight(height);
        point->setRadius(radius);
        m_model.addVertical(std::move(point));
        m_model.update();
    }

    void addSlope(double stationing, double percent)
    {
        auto point = std::make_unique<CSlopeShape>();
        point->setStationing(stationing);
        point->setSlope(percent);
        m_model.addTransverse(std::move(point));
        m_model.update();
    }

    CShapeModel m_model;
};

TEST_F(ShapeModel, TransverseSlopeStepsWhereTwoPointsShareAStationing)
{
    addSlope(100, 4);
    // Of two points at one stationing, the one added first closes the stretch before it and the
    // second opens the stretch after it. So 100 reads 4 and 101 reads -1, and swapping these two
    // calls would swap the slopes.
    addSlope(100, -1);
    addSlope(200, -1);
    addSlope(0, 2);
    addSlope(0, 2);
    // At 25 the slope is 2 + (4 - 2) * 25 / 100 = 2.5. Outside the points it is zero, and the
    // query still succeeds.
    const std::pair<double, double> cases[] = {{-1, 0}, {0, 2}, {25, 2.5}, {100, 4}, {101, -1}, {201, 0}};
    for (const auto& [stationing, percent] : cases)
    {
        CSlopeAngle slope;
        EXPECT_TRUE(m_model.transverseSlopeAt(stationing, slope));
        EXPECT_NEAR(slope.percent(), percent, 1e-12);
    }
}

TEST_F(ShapeModel, WalkFromTheCursorFindsWhatTheFullSearchFinds)
{
    CProjectionResult record;
    // Puts the cursor on the first segment, so the next projection has to walk to the third.
    ASSERT_TRUE(m_model.projectHorizontal({3, 50}, record, CShapeModel::Search::FromCursor));
    // (-3, 103) lies in the wedge outside the corner. Its foot is the vertex at 100, and its
    // offset reads -3 against either segment although the corner is 4.24 away.
    const std::pair<CPoint2, double> walk[] = {{{600, 103}, 700}, {{200, 103}, 300}, {{-3, 103}, 100}, {{-3, 10}, 10}};
    for (const auto& [point, stationing] : walk)
    {
        ASSERT_TRUE(m_model.projectHorizontal(point, record, CShapeModel::Search::FromCursor));
        EXPECT_NEAR(record.stationing(), stationing, 1e-9);
        EXPECT_NEAR(record.x(), -3, 1e-9);
    }
    EXPECT_FALSE(m_model.projectHorizontal({0, -1}, record, CShapeModel::Search::FromCursor));
    EXPECT_FALSE(m_model.projectHorizontal({901, 100}, record, CShapeModel::Search::Full));
    // A projection that misses the course clears the cursor, so no stale segment remains as the
    // next starting place.
    EXPECT_EQ(m_model.cursor(), nullptr);
}

TEST_F(ShapeModel, OptionsSquareTheOffsetToTheGradientAndImposeASlope)
{
    addHeight(0, 0);
    addHeight(1000, 100);
    const CProjectionOptions options{CProjectionOptions::VerticalMode::SquareToGradient,
                                     CProjectionOptions::TransverseSlopeMode::Given, 100};
    CProjectionResult record;
    ASSERT_TRUE(m_model.toAxisVertical({0, 50, 6}, record, options));
    // The axis is at height 5, so the point is 1 above it; square to the 10 percent gradient this
    // shrinks to cos(atan(0.1)) = 0.995. The given slope of 100 percent tilts the section by 45
    // degrees, sharing that length equally between left and up.
    EXPECT_THAT(record.point.curve.point, IsNear(CPoint2(-1, 1).unitVector() * std::cos(std::atan(0.1))));
    CPoint3 back;
    ASSERT_TRUE(m_model.fromAxisVertical(record, back, options));
    EXPECT_NEAR((back - CPoint3(0, 50, 6)).length(), 0, 1e-9);
}

TEST_F(ShapeModel, TunnelMetreReturnsToEachTangentPointFromEitherSide)
{
    addHeight(0, 0);
    addHeight(300, 60, ShapeCode::ArcRounding, 700);
    addHeight(700, 20, ShapeCode::ParabolaRounding, 900);
    addHeight(1000, 50);
    ASSERT_TRUE(m_model.buildTunnelmeterTable());
    const CTunnelmeterTable& table = m_model.tunnelmeterTable();
    // Three gradients and the two roundings between them.
    ASSERT_EQ(table.count(), 5U);

    CStationingReference reference;
    reference.stationing = 720;
    // In the reversed sense the tunnel metre falls as stationing rises, hence start minus end
    // below. The reference at 720 lies within the parabola, which spans 610 to 790.
    reference.reversed = true;
    TunnelmeterPieceData piece;
    for (std::size_t index = 0; table.entryAt(index, piece); ++index)
    {
        double atStart = 0.0;
        double atEnd = 0.0;
        double found = 0.0;
        EXPECT_TRUE(table.tunnelmeterAt(reference, piece.start, atStart));
        EXPECT_TRUE(table.tunnelmeterAt(reference, piece.end, atEnd));
        EXPECT_NEAR(atStart - atEnd, piece.length, 1e-9);
        EXPECT_TRUE(table.stationingAt(reference, atStart, found));
        // Each tangent point is visited as the end of one piece and the start of the next, so both
        // must map it consistently.
        EXPECT_NEAR(found, piece.start, 1e-8);

        VerticalCurveData curve;
        ASSERT_EQ(table.curveAt(index, curve), piece.hasCurve);
        if (!piece.hasCurve)
            continue;
        EXPECT_TRUE(curve.lengthBetween(piece.start, piece.end, found));
        EXPECT_NEAR(found, piece.length, 1e-8);
    }
}

TEST_F(ShapeModel, TunnelMetreForgivesOnlyAMillimetreOfOverlap)
{
    const auto buildWithOverlap = [this](double overlap)
    {
        m_model.clearVertical();
        addHeight(0, 0);
        // The gradient changes by 0.0001 at both points, so radius 1e6 has a tangent length of 1e6
        // * 0.0001 / 2 = 50 and the curves touch at 250. The extra radius lengthens the first
        // tangent by exactly the requested overlap.
        addHeight(200, 0, ShapeCode::ParabolaRounding, 1e6 + overlap * 2e4);
        addHeight(300, 0.01, ShapeCode::ParabolaRounding, 1e6);
        addHeight(500, 0.01);
        return m_model.buildTunnelmeterTable();
    };
    EXPECT_FALSE(buildWithOverlap(0.0011));
    ASSERT_TRUE(buildWithOverlap(0.0009));
    double tunnelmeter = 0.0;
    EXPECT_TRUE(m_model.tunnelmeterTable().tunnelmeterAt({}, 500, tunnelmeter));
    // The tolerated overlap of 0.9 mm must not be counted twice; it would exceed this bound.
    EXPECT_NEAR(tunnelmeter, 500, 1e-5);

    // This becomes the last point and asks for a rounding with no gradient after it, so no table
    // can be built.
    addHeight(600, 0, ShapeCode::ArcRounding, 1000);
    EXPECT_FALSE(m_model.buildTunnelmeterTable());
}

TEST(Section, OfAPlumbAxisRunsEastAndNorth)
{
    CAlignmentPoint top;
    CAlignmentPoint bottom;
    top.height = 50;
    CPoint2 offsets;
    // A vertical axis has no heading from which to tell right from left, so the offsets are east
    // and north. Stationing runs down from the top: 50 - 40 = 10.
    EXPECT_DOUBLE_EQ(projectIntoSection(top, bottom, {1, 2, 40}, offsets).curve.stationing, 10);
    EXPECT_THAT(offsets, IsNear({1, 2}));
    EXPECT_NEAR((pointInSection(top, bottom, 10, offsets).position() - CPoint3(1, 2, 40)).length(), 0, 1e-12);
}

} // namespace
} // namespace QDX
