/*
 * Tests the morpher as a whole, from two definitions to the profile at a stationing. The helpers
 * go through morph(), which turns a share from 0 to 1 into a stationing, and compare shapes by the
 * deviation between gauges, so that the first vertex, the direction and the division into segments
 * do not count. Besides comparing with known shapes, the tests ask that a profile is sound, that
 * it stays between its two ends, and that it hardly changes when the same input is drawn in
 * another way. Random cases build their generator from the seed they report, so a failure can be
 * repeated.
 */
#include "calculations/morph/ThProfileMorpher.h"

#include "tests/calculations/morph/Morphing.h"
#include "tests/calculations/morph/ProfileFamilies.h"
#include "tests/support/Throws.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace QDX::Calculations
{
namespace
{

using namespace Testing;

constexpr double kFrom = 1330;
constexpr double kTo = 1350;

std::shared_ptr<const ThProfileDefinition> morph(const Outline& start, const Outline& end, double share)
{
    // A share of 0.25 is stationing 1335. std::lerp returns its limits exactly for 0 and 1, so the
    // ends cannot fall outside the range through rounding.
    return ThProfileMorpher(start.definition(), end.definition(), kFrom, kTo)
        .getMorphedProfile(std::lerp(kFrom, kTo, share));
}

void expectMorphs(const Outline& start, const Outline& end, double share, const Outline& expected, double tolerance)
{
    const auto profile = morph(start, end, share);
    ASSERT_TRUE(profile);
    EXPECT_LE(Gauge(*profile).deviationFrom(gaugeOf(expected)), tolerance) << "at " << share;
}

// At its ends the morph has to give back the input within 2 mm. In between, once halfway and once
// at a random share, it has to be sound and stay within 10 mm of the morph of the same outlines
// begun at other vertices or drawn the other way round.
void expectSoundMorph(const Outline& start, const Outline& end, ProfileFamilies& families)
{
    expectMorphs(start, end, 0, start, 0.002);
    expectMorphs(start, end, 1, end, 0.002);

    for (const double share : {0.5, families.between(0, 1)})
    {
        const auto profile = morph(start, end, share);
        const auto redrawn = morph(families.redrawn(start), families.redrawn(end), share);
        ASSERT_TRUE(profile && redrawn) << "at " << share;
        const Gauge gauge(*profile);
        EXPECT_TRUE(gauge.isSound()) << "at " << share;
        EXPECT_LE(gauge.deviationFrom(Gauge(*redrawn)), 0.01) << "at " << share;
    }
}

/// How far the morphed profile lies outside both aligned profiles, or inside both.
double excursion(const Outline& start, const Outline& end, double share)
{
    // The two profiles are compared as the engine aligns them, so the shift is taken from an
    // engine that has morphed the same pair.
    const Point2D shift = morphed(start, end).state().shift;
    const Gauge startGauge = gaugeOf(start);
    const Gauge endGauge = gaugeOf(end);
    const Gauge between(*morph(start, end, share));

    double furthest = 0.0;
    for (const Point2D& point : between.points())
    {
        // At a given share the start has moved by that part of the shift and the end still lacks
        // the rest, so the point is moved back into the frame of each. Distances of 0.3 and 0.1
        // lie outside both and count as 0.1; -0.2 and 0.3 lie between the two and count as
        // nothing. The list form of minmax returns values, so nothing refers to the temporaries.
        const auto [low, high] = std::minmax({startGauge.signedDistanceTo(point - shift * share),
                                              endGauge.signedDistanceTo(point + shift * (1 - share))});
        furthest = std::max({furthest, low, -high});
    }
    return furthest;
}

/// Eight metres by five, with something let into its right wall.
Outline boxWith(const std::vector<Point2D>& inRightWall)
{
    // The corners run counterclockwise from the top right and reach the foot of the right wall
    // last, so the points of that wall have to be given from the bottom up. Segments 0 to 2 are
    // the roof, the left wall and the floor.
    std::vector<Point2D> corners{{4, 5}, {-4, 5}, {-4, 0}, {4, 0}};
    corners.insert(corners.end(), inRightWall.begin(), inRightWall.end());
    return Outline::polygon(corners);
}

// The parameter names the start profile; each test then goes through the whole list for the end
// profile.
class ReferenceProfileMorph : public testing::TestWithParam<std::string_view>
{
};

TEST_P(ReferenceProfileMorph, MorphsTheSameWhereTheFileCutsASegmentInTwoOrLeavesAGapOfAMillimetre)
{
    const Outline start = morphProfile(GetParam());
    double worstHalfway = 0.0;
    double worstEnds = 0.0;
    for (const std::string_view name : kMorphProfiles)
    {
        SCOPED_TRACE(name);
        const Outline end = morphProfile(name);
        const Gauge plainHalfway(*morph(start, end, 0.5));

        std::vector<std::pair<Outline, Outline>> redrawings{{withClosingGap(start), withClosingGap(end)}};
        // Cuts each segment of both outlines at least once. The outline with fewer segments starts
        // over: with two against six, its cuts go 0, 1, 0, 1, 0, 1.
        for (std::size_t i = 0; i < std::max(start.segments.size(), end.segments.size()); ++i)
        {
            const Outline cutStart = cutInTwo(start, i % start.segments.size());
            const Outline cutEnd = cutInTwo(end, i % end.segments.size());
            redrawings.emplace_back(cutStart, cutEnd);
            redrawings.emplace_back(withClosingGap(cutStart), withClosingGap(cutEnd));
        }
        for (std::size_t i = 0; i < redrawings.size(); ++i)
        {
            const auto& [redrawnStart, redrawnEnd] = redrawings[i];
            const auto halfway = morph(redrawnStart, redrawnEnd, 0.5);
            const auto atStart = morph(redrawnStart, redrawnEnd, 0);
            const auto atEnd = morph(redrawnStart, redrawnEnd, 1);
            ASSERT_TRUE(halfway && atStart && atEnd) << "redrawing " << i;
            // Only the largest deviation is kept and judged after the loops, so the recorded
            // figures cover all the end profiles even when the limit is exceeded.
            worstHalfway = std::max(worstHalfway, Gauge(*halfway).deviationFrom(plainHalfway));
            worstEnds = std::max(
                {worstEnds, Gauge(*atStart).deviationFrom(gaugeOf(start)), Gauge(*atEnd).deviationFrom(gaugeOf(end))});
        }
    }
    RecordProperty("WorstHalfwayMicrometres", static_cast<int>(worstHalfway * 1e6));
    RecordProperty("WorstAtTheEndsMicrometres", static_cast<int>(worstEnds * 1e6));
    EXPECT_LE(worstHalfway, 0.01);
    EXPECT_LE(worstEnds, 0.002);
}

TEST(ThProfileMorpher, KeepsARoofOfTwoArcsOnItsCircleWhereTheSpringlineIsRoundedShort)
{
    // The springline a hair inside the radius, as a design program rounds it: the roof as one arc through its two
    // ends would sag centimetres below the circle that both arcs follow.
    const Outline horseshoe = morphProfile("horseshoe");
    for (const double springline : {4.8, 4.79999, 4.7999, 4.7996, 4.799})
    {
        // The apex at 7.8 is the springline height of 3 plus the radius of 4.8, so both arcs
        // belong to a circle about (0, 3). With a half width of 4.799, a single arc of that radius
        // would have its centre 0.098 lower, and its top with it.
        Outline roofInTwo =
            Outline::polygon({{-springline, 0}, {springline, 0}, {springline, 3}, {0, 7.8}, {-springline, 3}});
        roofInTwo.segments[2].radius = roofInTwo.segments[3].radius = -4.8;
        SCOPED_TRACE(springline);
        expectMorphs(roofInTwo, horseshoe, 0, roofInTwo, 0.002);
        expectMorphs(roofInTwo, horseshoe, 0.5, horseshoe, 0.002);
    }
}

TEST_P(ReferenceProfileMorph, PassesSoundlyIntoEveryOtherAndKeepsBetweenThem)
{
    ProfileFamilies families(1);
    const Outline start = morphProfile(GetParam());
    for (const std::string_view name : kMorphProfiles)
    {
        SCOPED_TRACE(name);
        const Outline end = morphProfile(name);
        // Stops here when a profile is missing, because excursion uses the halfway profile without
        // asking whether there is one.
        ASSERT_NO_FATAL_FAILURE(expectSoundMorph(start, end, families));
        EXPECT_LE(excursion(start, end, 0.5), 0.25);
    }
}

INSTANTIATE_TEST_SUITE_P(From, ReferenceProfileMorph, testing::ValuesIn(kMorphProfiles),
                         [](const auto& tested) { return std::string(tested.param); });

TEST(ThProfileMorpher, MorphsCirclesNichesTrenchesCorbelsAndHaunchesSoundly)
{
    // The first three fold over in a sliver halfway.
    std::vector<unsigned> seeds{877, 1074, 1223};
    for (unsigned seed = 0; seed < 150; ++seed)
        seeds.push_back(seed);

    for (const unsigned seed : seeds)
    {
        SCOPED_TRACE(seed);
        // The same generator goes on to supply the share and the redrawings, so the seed
        // determines the whole case.
        ProfileFamilies families(seed);
        const Outline start = families.next();
        const Outline end = families.next();
        expectSoundMorph(start, end, families);
    }
}

TEST(ThProfileMorpher, KeepsACircleRoundWhereverItsArcsAreDivided)
{
    const auto turned = [](double angle)
    {
        Outline circle = Outline::circle(5);
        // Turning both ends about the origin, where the centre lies, moves the divisions but not
        // the circle, and the radius stays as it is.
        for (auto& segment : circle.segments)
            segment = {Morph::rotated(segment.start, angle), Morph::rotated(segment.end, angle), segment.radius};
        return circle;
    };
    // At half a degree the divisions of the two circles lie only 0.044 apart, and at 90 degrees
    // they are as far from each other as two halves allow.
    for (const double degrees : {0.5, 5.0, 19.0, 45.0, 90.0})
        expectMorphs(turned(0), turned(degrees * Morph::kDegree), 0.5, turned(0), 0.001);
}

TEST(ThProfileMorpher, KeepsANicheInACurvedWallHoweverTheWallIsDivided)
{
    const auto ringWithNiche = [](const std::vector<Point2D>& divisions)
    {
        // The niche has its mouth on the circle of radius 5, as 4.8 and 1.4 squared add up to 25,
        // and its tip outside. The divisions passed in lie on the same circle.
        std::vector<Point2D> corners{{4.8, -1.4}, {6.5, 0.5}, {4.8, 1.4}};
        corners.insert(corners.end(), divisions.begin(), divisions.end());
        Outline ring = Outline::polygon(corners);
        // Segments 0 and 1 are the straight sides of the niche; the rest follow the ring.
        for (std::size_t i = 2; i < ring.segments.size(); ++i)
            ring.segments[i].radius = -5;
        return ring;
    };
    const Outline inLongArcs = ringWithNiche({{-4.8, 1.4}, {-4.8, -1.4}});
    expectMorphs(inLongArcs, ringWithNiche({{3, 4}, {-4, 3}, {-4, -3}, {3, -4}}), 0.5, inLongArcs, 0.002);
}

TEST(ThProfileMorpher, MovesTheCornersOfLikeProfilesInStraightLines)
{
    const auto rectangle = [](double right, double top) {
        return Outline::polygon({{-4, 0}, {right, 0}, {right, top}, {-4, top}});
    };
    // A quarter of the way, the right wall has gone from 4 to 5 and the roof from 5 to 5.5. The
    // end is drawn the other way round, so corners have to be matched by place and not by index.
    expectMorphs(rectangle(4, 5), rectangle(8, 7).reversed(), 0.25, rectangle(5, 5.5), 1e-9);
    EXPECT_EQ(morph(rectangle(4, 5), rectangle(8, 7), 0.25)->getNumSegments(), 4u);
}

TEST(ThProfileMorpher, GrowsANicheOrACorbelStraightOutOfTheWall)
{
    // The mouth stays between y = 3 and y = 4 while x alone moves from the wall at 4. A quarter of
    // the way to 6 is 4.5, and halfway from a corbel at 3 back to the wall is 3.5.
    const auto square = [](double x) { return boxWith({{4, 3}, {x, 3}, {x, 4}, {4, 4}}); };
    const auto pointed = [](double x) { return boxWith({{4, 3}, {x, 3.5}, {4, 4}}); };
    expectMorphs(boxWith({}), square(6), 0.25, square(4.5), 1e-9);
    expectMorphs(square(3), boxWith({}), 0.5, square(3.5), 1e-9);
    expectMorphs(boxWith({}), pointed(6), 0.5, pointed(5), 1e-9);
}

TEST(ThProfileMorpher, KeepsTheFloorBesideADeepTrench)
{
    const Outline trench =
        Outline::polygon({{-4, 0}, {-0.5, 0}, {-0.5, -1.5}, {0.5, -1.5}, {0.5, 0}, {4, 0}, {4, 5}, {-4, 5}});
    // If the trench drew the floor beside it down as it grew, or the floor rose, points would
    // leave the space between the two profiles.
    EXPECT_LE(excursion(boxWith({}), trench, 0.5), 0.05);
}

TEST(ThProfileMorpher, FollowsArcsBeyondTheLimitsOfRadiusWithStraights)
{
    Outline start = boxWith({{4, 2}, {4, 2.4}});
    // Segment 2 is the floor. With a half chord of 4 and a radius of 150 it sags by 0.053, so a
    // single straight would miss the 2 mm allowed below.
    start.segments[2].radius = -150;
    // Segment 4 is the piece of wall from y = 2 to y = 2.4, a half circle at the other extreme of
    // size.
    start.segments[4].radius = -0.2;
    expectMorphs(start, boxWith({}), 0, start, 0.002);

    const auto profile = morph(start, boxWith({}), 0);
    for (unsigned i = 0; i < profile->getNumSegments(); ++i)
        EXPECT_EQ(profile->getSegmentRadiusAt(i), 0.0);
}

TEST(ThProfileMorpher, GivesASoundProfileOrNoneForAnyScribble)
{
    int found = 0;
    for (unsigned seed = 0; seed < 2000; ++seed)
    {
        ProfileFamilies families(seed);
        const Outline start = families.scribble();
        // Even seeds pair two scribbles, odd ones a scribble with a proper profile.
        const Outline end = seed % 2 == 0 ? families.scribble() : families.next();
        if (const auto profile = morph(start, end, families.between(0, 1)))
        {
            ++found;
            EXPECT_TRUE(Gauge(*profile).isSound()) << seed;
        }
    }
    // A missing profile is a valid answer for any one seed, so without this a morpher that always
    // gave up would pass.
    EXPECT_GT(found, 0);
}

TEST(ThProfileMorpher, GivesNoProfileForWhatEnclosesNoTunnel)
{
    // In order: no segments, two that enclose nothing, sides that cross, a coordinate that is not
    // a number, an infinite one, one whose square overflows, and a radius of 4.9 that cannot span
    // a chord of 10.
    const std::vector<Outline> unusable{{},
                                        Outline::polygon({{0, 0}, {4, 0}}),
                                        Outline::polygon({{-4, 0}, {4, 0}, {-3, 5}, {3, 5}}),
                                        boxWith({{std::nan(""), 2}}),
                                        boxWith({{std::numeric_limits<double>::infinity(), 2}}),
                                        boxWith({{1e308, 2}}),
                                        {{{{-5, 0}, {5, 0}, 4.9}, {{5, 0}, {-5, 0}, 0}}}};
    for (const Outline& outline : unusable)
    {
        // The loop runs over references into the vector, so the difference of addresses is the
        // index of the outline.
        EXPECT_FALSE(morph(outline, boxWith({}), 0.5)) << &outline - unusable.data();
        EXPECT_FALSE(morph(boxWith({}), outline, 0.5)) << &outline - unusable.data();
    }
    const auto box = boxWith({}).definition();
    // A stationing that is not a number gives no profile, whereas one outside the range throws.
    EXPECT_FALSE(ThProfileMorpher(box, box, kFrom, kTo).getMorphedProfile(std::nan("")));
}

TEST(ThProfileMorpher, RefusesMissingProfilesThenAnEmptyRangeThenAStationingOutsideIt)
{
    const auto box = boxWith({}).definition();
    const auto asking = [&](const std::shared_ptr<const ThProfileDefinition>& start, double to, double at)
    { return [=] { ThProfileMorpher(start, box, kFrom, to).getMorphedProfile(at); }; };

    // The range and the stationing are wrong here too, so the message shows that missing profiles
    // are checked first.
    EXPECT_THAT(asking(nullptr, kFrom - 1, 0), ThrowsText("input profiles not set"));
    EXPECT_THAT(asking(box, kFrom, kFrom), ThrowsText("fromStationing must be less than toStationing"));
    EXPECT_THAT(asking(box, kTo, kFrom - 0.001), ThrowsText("atStationing is out of range"));
    EXPECT_THAT(asking(box, kTo, kTo + 0.001), ThrowsText("atStationing is out of range"));
}

} // namespace
} // namespace QDX::Calculations
