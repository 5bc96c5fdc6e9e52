/*
 * Checks how points relate to a theoretical tunnel profile made of straight lines and arcs. For a
 * point the calculator gives the nearest place on the profile, the distance, positive outside, and
 * the derolment, which is the length along the profile from the crown, positive to the right. An
 * Outline supplies the definition that the calculator is built on. These results must not depend
 * on how the profile was entered, so howeverDrawn repeats a check in both directions and from
 * every vertex.
 */
#include "calculations/profile/ThProfileCalculator.h"
#include "tests/calculations/profile/PointMatchers.h"
#include "tests/support/Files.h"
#include "tests/support/Outline.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace QDX::Calculations
{
namespace
{

using std::numbers::pi;
using testing::ElementsAre;
using testing::IsEmpty;
using Testing::Outline;
using testing::SizeIs;

constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double kNoDiameter = std::numeric_limits<double>::max();

// A positive radius turns clockwise, so the arc runs over the top and the straight line back is
// the invert.
const Outline kDShape{{{{-5, 0}, {5, 0}, 5}, {{5, 0}, {-5, 0}}}};
const Outline kTrapezium = Outline::polygon({{-4, 0}, {-2, 4}, {2, 4}, {4, 0}});

/// Runs the check on the outline drawn both ways round and from every vertex.
template <typename Check>
void howeverDrawn(const Outline& outline, Check check)
{
    for (const bool reversed : {false, true})
    {
        // The four sides of the trapezium make eight runs in all. An outline without segments
        // would run no check here, so the empty profile needs a case of its own.
        for (std::size_t first = 0; first < outline.segments.size(); ++first)
        {
            SCOPED_TRACE(testing::Message() << (reversed ? "reversed, " : "") << "from vertex " << first);
            check(ThProfileCalculator((reversed ? outline.reversed() : outline).startingAt(first).definition()));
        }
    }
}

TEST(ThProfileDefinition, ReadsBackItsSegmentsAndStartsAfreshAfterAReset)
{
    ThProfileDefinition profile;
    EXPECT_EQ(profile.getNumSegments(), 0u);
    // An empty profile counts as clockwise, whereas the single segment at the end of this case
    // does not.
    EXPECT_TRUE(profile.isDefinedClockwise());

    profile.addSegmentStraight(-5, 0, 5, 0);
    EXPECT_EQ(profile.getCircumference(), 0.0);

    // A negative radius turns anticlockwise, here over the top from right to left. The length
    // still counts as positive, 5 * pi for the half circle.
    profile.addSegmentArc(5, 0, -5, 0, -5);
    ASSERT_EQ(profile.getNumSegments(), 2u);
    EXPECT_THAT(profile.getSegmentStartAt(1), IsAt(5, 0));
    EXPECT_THAT(profile.getSegmentEndAt(1), IsAt(-5, 0));
    EXPECT_EQ(profile.getSegmentRadiusAt(0), 0.0);
    EXPECT_EQ(profile.getSegmentRadiusAt(1), -5.0);
    EXPECT_NEAR(profile.getCircumference(), 10 + 5 * pi, 1e-9);
    EXPECT_FALSE(profile.isDefinedClockwise());

    profile.resetThProfile();
    profile.addSegmentStraight(1, 1, 2, 1);
    EXPECT_EQ(profile.getNumSegments(), 1u);
    EXPECT_THAT(profile.getSegmentStartAt(0), IsAt(1, 1));
    // Index 1 is past the end again, so it gives the origin and not the end of the arc that was
    // there before the reset.
    EXPECT_THAT(profile.getSegmentEndAt(1), IsAt(0, 0));
    EXPECT_FALSE(profile.isDefinedClockwise()) << "one segment decides nothing";
}

TEST(ThProfileDefinition, TakesItsOrientationFromTheAreaItsArcsEnclose)
{
    // The three chords of this one run anticlockwise, the two arcs around them clockwise.
    const Outline dentedLens{{{{-5, 0}, {0, -0.5}, 2.6}, {{0, -0.5}, {5, 0}, 2.6}, {{5, 0}, {-5, 0}, 5}}};
    // The chords of the lens enclose 2.5 anticlockwise, but the half disc under its last arc alone
    // measures 39.3 clockwise and settles the direction.
    for (const Outline& clockwise : {Outline::circle(5), kDShape, kTrapezium, dentedLens})
    {
        EXPECT_TRUE(clockwise.definition()->isDefinedClockwise());
        EXPECT_FALSE(clockwise.reversed().definition()->isDefinedClockwise());
    }
}

TEST(ThProfileCalculator, LocatesTheReferencePointsHoweverTheOutlineIsDrawn)
{
    double worstDistance = 0.0;
    double worstDerolment = 0.0;
    for (const auto& reference : nlohmann::json::parse(Testing::readFile(Testing::referenceFile("outlines.json"))))
    {
        SCOPED_TRACE(reference["name"].get<std::string>());
        const Outline outline = Outline::fromJson(reference);
        EXPECT_NEAR(outline.definition()->getCircumference(), reference["circumference"].get<double>(), 1e-5);

        // A row holds x, y, distance and derolment. The derolment is also turned back into a
        // point, which has to be the nearest place found from x and y.
        const auto rows = reference["points"].get<std::vector<std::array<double, 4>>>();
        howeverDrawn(outline,
                     [&](const ThProfileCalculator& calculator)
                     {
                         for (const auto& [x, y, distance, derolment] : rows)
                         {
                             SCOPED_TRACE(testing::PrintToString(Point2D(x, y)));
                             const ProfilePointResult result = calculator.calculateProfilePoint({x, y});
                             EXPECT_NEAR(result.distance, distance, 0.0001);
                             EXPECT_NEAR(result.derolment, derolment, 0.002);
                             EXPECT_THAT(calculator.calcPointOnProfileAtDerolment(derolment),
                                         IsNear(result.point.x, result.point.y, 0.002));
                             worstDistance = std::max(worstDistance, std::abs(result.distance - distance));
                             worstDerolment = std::max(worstDerolment, std::abs(result.derolment - derolment));
                         }
                     });
    }
    RecordProperty("WorstDistanceNanometres", static_cast<int>(worstDistance * 1e9));
    RecordProperty("WorstDerolmentMicrometres", static_cast<int>(worstDerolment * 1e6));
}

TEST(ThProfileCalculator, LocatesPointsAtTheAwkwardPlaces)
{
    // From the crown at (0, 4) to the corner at (4, 0) the way along the trapezium is 2 + 4.472 =
    // 6.472.
    const double slant = std::hypot(2, 4);
    const Outline doubledCorner = Outline::polygon({{-4, 0}, {-2, 4}, {2, 4}, {4, 0}, {4, 0}});
    // The walls at -3.3 and 3.5 put the middle and the apex at x = 0.1, so derolment 0 belongs
    // there and not at x = 0.
    const Outline gable = Outline::polygon({{-3.3, 0}, {-3.3, 3}, {0.1, 5.7}, {3.5, 3}, {3.5, 0}});
    // An arc over a chord of 10 needs a radius of at least 5. The distance of 0.2 expected at (0,
    // 5.2) means that this one is taken as a half circle of radius 5.
    const Outline roundedDown{{{{-5, 0}, {5, 0}, 4.9985}, {{5, 0}, {-5, 0}}}};
    const Outline arcOfNoLength{{{{-5, 0}, {5, 0}, 5}, {{5, 0}, {5, 0}, 5}, {{5, 0}, {-5, 0}}}};

    // Outside a sharp corner the perpendiculars to both sides miss them, so the corner itself is
    // nearest: (4.1, -0.3) lies hypot(0.1, 0.3) = 0.316 from (4, 0). A corner given twice adds a
    // segment that has no length and hence no direction, which must not change the result. The
    // points 0.0003 below the ends of the half circle belong to its corners in the same way.
    const struct
    {
        const char* place;
        Outline outline;
        Point2D point;
        double distance;
        double derolment;
    } cases[] = {
        {"wedge of a sharp corner", kTrapezium, {4.1, -0.3}, std::hypot(0.1, 0.3), 2 + slant},
        {"other side of the wedge", kTrapezium, {4.3, 0.1}, std::hypot(0.1, 0.3), 2 + slant},
        {"corner given twice", doubledCorner, {4.1, -0.3}, std::hypot(0.1, 0.3), 2 + slant},
        {"corner given twice, other side", doubledCorner, {4.3, 0.1}, std::hypot(0.1, 0.3), 2 + slant},
        {"corner given twice as an arc", arcOfNoLength, {5.3, -0.4}, 0.5, 2.5 * pi},
        {"vertex at the crown", gable, {0.1, 5.9}, 0.2, 0},
        {"radius rounded down", roundedDown, {0, 5.2}, 0.2, 0},
        {"just past a half circle", kDShape, {-5.1, -0.0003}, 0.1, -2.5 * pi},
        {"just past its other end", kDShape, {5.1, -0.0003}, 0.1, 2.5 * pi},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.place);
        howeverDrawn(c.outline,
                     [&](const ThProfileCalculator& calculator)
                     {
                         const ProfilePointResult result = calculator.calculateProfilePoint(c.point);
                         EXPECT_NEAR(result.distance, c.distance, 0.0001);
                         EXPECT_NEAR(result.derolment, c.derolment, 0.002);
                     });
    }
}

TEST(ThProfileCalculator, KeepsTheSignBeyondTheEndsOfAnOpenProfile)
{
    const Outline roofAndWalls{{{{-5, -2}, {-5, 0}}, {{-5, 0}, {5, 0}, 5}, {{5, 0}, {5, -2}}}};
    for (const Outline& outline : {roofAndWalls, roofAndWalls.reversed()})
    {
        const ThProfileCalculator calculator(outline.definition());
        const auto results = calculator.calculateProfilePoints({{5.3, -2.4}, {4.7, -2.4}, {-5.3, -2.4}, {-4.7, -2.4}});
        ASSERT_THAT(results, SizeIs(4));
        // The nearest place is the end of the wall, hypot(0.3, 0.4) = 0.5 away. The sign follows
        // the line of the wall carried on downwards: 5.3 is outside it, 4.7 inside.
        EXPECT_NEAR(results[0].distance, 0.5, 1e-9);
        EXPECT_NEAR(results[1].distance, -0.5, 1e-9);
        EXPECT_NEAR(results[2].distance, 0.5, 1e-9);
        EXPECT_NEAR(results[3].distance, -0.5, 1e-9);
        EXPECT_THAT(calculator.applyRadialOffset({5, -2}, 1), IsAt(6, -2));
        EXPECT_THAT(calculator.applyRadialOffset({-5, -2}, 1), IsAt(-6, -2));

        EXPECT_NEAR(calculator.calculateProfilePoint({0, 6}).derolment, 0, 1e-9);
        // Either end is a quarter circle of 2.5 * pi and a wall of 2 away from the crown.
        for (const ProfilePointResult& result : results)
            EXPECT_NEAR(result.derolment, std::copysign(2 + 2.5 * pi, result.point.x), 1e-9);
    }
}

TEST(ThProfileCalculator, OffsetsOutwardsAndAlongTheBisectorAtACorner)
{
    howeverDrawn(Outline::polygon({{-2, 0}, {-2, 3}, {2, 3}, {2, 0}}),
                 [](const ThProfileCalculator& calculator)
                 {
                     // The offset moves the given point itself and not its nearest place on the
                     // profile: 1.9 + 0.5 = 2.4, although the wall stands at 2. The profile
                     // supplies only the direction.
                     EXPECT_THAT(calculator.applyRadialOffset({1.9, 1}, 0.5), IsAt(2.4, 1));
                     EXPECT_THAT(calculator.applyRadialOffset({0.5, 3.1}, -0.5), IsAt(0.5, 2.6));
                     EXPECT_THAT(calculator.applyRadialOffset({2, 3}, std::numbers::sqrt2), IsAt(3, 4));
                     // Measured across to the opposite side: 4 from wall to wall, 3 from roof to
                     // invert.
                     EXPECT_NEAR(calculator.diameterAtProfilePoint({1.9, 1}), 4, 1e-9);
                     EXPECT_NEAR(calculator.diameterAtProfilePoint({0.5, 3.1}), 3, 1e-9);
                 });
    howeverDrawn(Outline::circle(5),
                 [](const ThProfileCalculator& calculator)
                 {
                     // The point is 4 from the centre, and 2 more outwards makes 6, which is (3.6,
                     // 4.8).
                     EXPECT_THAT(calculator.applyRadialOffset({2.4, 3.2}, 2), IsAt(3.6, 4.8));
                     EXPECT_NEAR(calculator.diameterAtProfilePoint({0, 4}), 10, 1e-6);
                 });
}

TEST(ThProfileCalculator, SamplesClockwiseFromTheFirstPointEitherWayRound)
{
    const Outline square = Outline::polygon({{0, 0}, {0, 2}, {2, 2}, {2, 0}});
    for (const Outline& outline : {square, square.reversed()})
    {
        const ThProfileCalculator calculator(outline.definition());
        const auto corners = ElementsAre(IsAt(0, 0), IsAt(0, 2), IsAt(2, 2), IsAt(2, 0));
        EXPECT_THAT(calculator.vertexPoints(), corners);
        // These are the positions 0, 3 and 6 on a perimeter of 8. When the vertices are added, (2,
        // 0) is both a vertex and a sample but appears once.
        EXPECT_THAT(calculator.pointsOnProfileByInterval(3, false), ElementsAre(IsAt(0, 0), IsAt(1, 2), IsAt(2, 0)));
        EXPECT_THAT(calculator.pointsOnProfileByInterval(3, true),
                    ElementsAre(IsAt(0, 0), IsAt(0, 2), IsAt(1, 2), IsAt(2, 2), IsAt(2, 0)));
        EXPECT_THAT(calculator.pointsOnProfileByInterval(0, true), IsEmpty());

        double interval = 0;
        // The interval 8 / 4 = 2 puts the samples on the corners. Position 8 is the start again
        // and is not listed.
        EXPECT_THAT(calculator.pointsOnProfileByFixedNumber(4, &interval), corners);
        EXPECT_EQ(interval, 2.0);
        EXPECT_THAT(calculator.pointsOnProfileByFixedNumber(0, nullptr), IsEmpty());

        // From the crown at (1, 2) it is 1 to the corner, 2 down the wall and 2 along the invert,
        // so the sixth metre leads up the left wall.
        EXPECT_THAT(calculator.calcPointOnProfileAtDerolment(6), IsAt(0, 1)) << "past the invert and up again";
        EXPECT_THAT(calculator.calcPointOnProfileAtDerolment(-6), IsAt(2, 1));
    }
}

TEST(ThProfileCalculator, FindsCrossingsAlsoThroughVerticesAndAtATangent)
{
    const ThProfileCalculator circle(Outline::circle(5).definition());
    EXPECT_THAT(circle.profilePointsAtGivenUpOffset(3), ElementsAre(IsAt(-4, 3), IsAt(4, 3)));
    EXPECT_THAT(circle.profilePointsAtGivenRightOffset(3), ElementsAre(IsAt(3, 4), IsAt(3, -4)));
    EXPECT_THAT(circle.profilePointsAtGivenRightOffset(5), ElementsAre(IsAt(5, 0)));
    EXPECT_THAT(circle.profilePointsAtGivenUpOffset(5.1), IsEmpty());

    howeverDrawn(Outline::named("outlines.json", "horseshoe"),
                 [](const ThProfileCalculator& calculator)
                 {
                     // The height passes through vertices, and such a point is reported for both
                     // segments that meet there. The order changes with the starting vertex, so it
                     // is not compared.
                     EXPECT_THAT(calculator.profilePointsAtGivenUpOffset(5.65),
                                 testing::UnorderedElementsAre(IsAt(-3.11, 5.65), IsAt(-3.11, 5.65), IsAt(3.71, 5.65),
                                                               IsAt(3.71, 5.65)));
                 });
}

TEST(ThProfileCalculator, GivesNeutralAnswersWithoutAProfileOrAPoint)
{
    // The x of the point also serves as derolment and as right offset, so a NaN reaches those
    // calls too. The diameter answers with the largest double, where the other calls give zeros or
    // an empty list.
    const auto expectNeutral = [](const ThProfileCalculator& calculator, const Point2D& point)
    {
        const ProfilePointResult result = calculator.calculateProfilePoint(point);
        EXPECT_THAT(result.point, IsAt(0, 0));
        EXPECT_EQ(result.distance, 0.0);
        EXPECT_EQ(result.derolment, 0.0);
        EXPECT_THAT(calculator.applyRadialOffset(point, 1), IsAt(0, 0));
        EXPECT_THAT(calculator.calcPointOnProfileAtDerolment(point.x), IsAt(0, 0));
        EXPECT_EQ(calculator.diameterAtProfilePoint(point), kNoDiameter);
        EXPECT_THAT(calculator.profilePointsAtGivenRightOffset(point.x), IsEmpty());
    };

    const ThProfileCalculator empty(Outline().definition());
    expectNeutral(empty, {1, 2});
    EXPECT_THAT(empty.vertexPoints(), IsEmpty());
    EXPECT_THAT(empty.pointsOnProfileByInterval(0.1, true), IsEmpty());
    EXPECT_THAT(empty.pointsOnProfileByFixedNumber(4, nullptr), IsEmpty());

    expectNeutral(ThProfileCalculator(nullptr), {1, 2});
    expectNeutral(ThProfileCalculator(kDShape.definition()), {kNotANumber, 2});
    // The side from (3, 3) to (0, 0) is sound, yet one NaN vertex makes the whole profile count as
    // missing.
    expectNeutral(ThProfileCalculator(Outline::polygon({{0, 0}, {kNotANumber, 1}, {3, 3}}).definition()), {1, 2});
}

} // namespace
} // namespace QDX::Calculations
