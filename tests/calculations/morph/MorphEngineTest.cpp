/*
 * Checks the engine through what it hands out: profiles, status values, messages and the state it
 * keeps after a morph. The tests either take an engine from morphed(), which has already run from
 * stationing 0 to 1, or drive one by hand where divisions, settings or the order of calls matter.
 * Profiles from profileAt are measured with a Gauge against the outlines that went in, while
 * alignment, bottoms, niches and silhouettes are read from state(). An engine morphs once and then
 * has to be reset, so the loops below build a new one for each case.
 */
#include "calculations/morph/MorphEngine.h"

#include "tests/calculations/morph/Morphing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace QDX::Calculations::Morph
{
namespace
{

using namespace Testing;

// A ray profile consists of straights, so an arc comes back as chords and cannot match exactly,
// which is why 25 mm of deviation is allowed. The assertion on a missing profile leaves this
// helper but not its caller, which goes on to its next check.
void expectRaysReproduce(MorphEngine& engine, double stationing, const Outline& expected)
{
    const MorphProfile* profile = engine.profileAt(stationing);
    ASSERT_TRUE(profile);
    EXPECT_TRUE(std::ranges::none_of(profile->segments(), &MorphSegment::isArc));
    EXPECT_LE(gaugeOf(*profile).deviationFrom(gaugeOf(expected)), 0.025);
}

TEST(MorphEngine, ReproducesStarShapedProfilesAndNichesWithRays)
{
    // The first name after the star-shaped ones, so each morph below joins a star-shaped profile
    // to one that is not.
    const Outline niche = morphProfile("niche_right");
    for (const std::string_view name : std::span(kMorphProfiles).first(kStarShapedProfiles))
    {
        SCOPED_TRACE(name);
        const Outline start = morphProfile(name);
        MorphEngine engine = morphed(start, niche, PolylineMode::Rays);
        expectRaysReproduce(engine, 0, start);
        expectRaysReproduce(engine, 1, niche);
    }
}

TEST(MorphEngine, KeepsWhatLiesBetweenItsRaysInNichesAndTrenches)
{
    // No ray between the walls of this niche reaches the top of its round back.
    Outline roundBack = Outline::polygon({{-4, 0}, {4, 0}, {4, 2}, {5, 2}, {4, 4}, {3, 4}, {0, 5}, {-4, 4}});
    // Segment 3 runs from (5, 2) to (4, 4), a chord of 2.236. Half of that is 1.118, so a radius
    // of 1.12 is barely long enough and makes the back almost a half circle.
    roundBack.segments[3].radius = -1.12;
    const Outline chamfered =
        Outline::polygon({{-4, 0}, {4, 0}, {4, 2}, {5, 2}, {7, 2.1}, {7, 2.9}, {5, 3}, {4, 3}, {4, 5}, {-4, 5}});
    const Outline trench =
        Outline::polygon({{-4, 0}, {2, 0}, {2, -0.6}, {3.5, -0.6}, {3.5, 0}, {4, 0}, {4, 5}, {-4, 5}});

    const Outline horseshoe = morphProfile("horseshoe");
    for (const Outline& start : {roundBack, chamfered, trench})
    {
        MorphEngine engine = morphed(start, horseshoe, PolylineMode::Rays);
        expectRaysReproduce(engine, 0, start);
        expectRaysReproduce(engine, 1, horseshoe);
    }
}

TEST(MorphEngine, CastsAsManyRaysAsItIsAskedTo)
{
    // The outlines have only a handful of vertices of their own, so the number of points in the
    // result shows how many rays were cast: 72 divisions give 72 points.
    const auto square = chainOf(Outline::polygon({{-3, -3}, {3, -3}, {3, 3}, {-3, 3}}));
    for (const auto& [divisions, points] : {std::pair{MorphEngine::kStoredDivisions, 360}, {72, 72}})
    {
        MorphEngine engine;
        ASSERT_EQ(engine.morph(0, 1, square, chainOf(Outline::circle(5)), divisions), MorphStatus::Morphed);
        EXPECT_EQ(engine.profileAt(0.5)->count(), points);
    }
}

TEST(MorphEngine, FallsBackOnRaysWhenTheVerticesGiveNoSoundOutline)
{
    // The start crosses back over itself: its side from (-4, -4) to (6, -2) passes beneath (2,
    // -2), and the outline then returns to the left above it. The mode is the default one, by
    // vertices.
    MorphEngine engine = morphed(Outline::polygon({{2, -2}, {-4, -4}, {6, -2}, {2, 0}, {-4, 0}, {-4, -2}}),
                                 Outline::polygon({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}}));
    const MorphProfile* profile = engine.profileAt(0.5);
    ASSERT_TRUE(profile);
    // Six corners and four cannot add up to this many points, so a count above 100 tells that rays
    // were used.
    EXPECT_GT(profile->count(), 100);
    EXPECT_TRUE(gaugeOf(*profile).isSound());
}

TEST(MorphEngine, AlignsBottomsWhereBothHaveOneAndElseCentroids)
{
    struct Case
    {
        const char* start;
        const char* end;
        Point2D shift;
    };
    // The shift leads from the start profile to the end profile, so exchanging the two turns its
    // sign, as the first two cases show with 1.7 and -1.7.
    for (const auto& [start, end, shift] : {Case{"horseshoe", "layby", {1.7, 0}},
                                            {"layby", "horseshoe", {-1.7, 0}},
                                            {"rectangle", "drainage_step", {0, -0.2}},
                                            {"circle2", "rectangle", {0, 0.65}}})
        EXPECT_TRUE(agreeWithin(morphed(morphProfile(start), morphProfile(end)).state().shift, shift, 1e-9)) << start;
}

TEST(MorphEngine, PairsBottomsOnlyWhenTheirWidthsAgree)
{
    // Against a bottom of 10, one of 6.5 is still paired and one of 5.5 no longer is, so the limit
    // has to stay between these two.
    const auto gable = [](double width) { return Outline::polygon({{-width / 2, 0}, {width / 2, 0}, {0, 8}}); };
    EXPECT_TRUE(morphed(gable(10), gable(6.5)).state().bottomsPaired);
    EXPECT_FALSE(morphed(gable(10), gable(5.5)).state().bottomsPaired);
}

TEST(MorphEngine, TellsANicheFromTheVaultAndFromTheCornerOfAWalkway)
{
    // The right side steps out twice: at y = 1.2 over the walkway, and from y = 2 to y = 4 into
    // the niche. Only the second may be reported, with its ends on the wall line.
    const Outline nicheAboveWalkway =
        Outline::polygon({{-4, 0}, {3, 0}, {3, 1.2}, {4, 1.2}, {4, 2}, {5, 2}, {5, 4}, {4, 4}, {4, 6}, {-4, 6}});
    const MorphEngine engine = morphed(nicheAboveWalkway, morphProfile("walkways"));
    // This refers into the engine's own state, so the engine has to be a named object that
    // outlives it.
    const MorphSide& start = engine.state().sides[kStart];

    ASSERT_EQ(start.niches.size(), 1u);
    EXPECT_EQ(start.profile.point(start.niches[0].begin).y, 2);
    EXPECT_EQ(start.profile.point(start.niches[0].end).y, 4);
    EXPECT_TRUE(engine.state().sides[kEnd].niches.empty());
}

TEST(MorphEngine, BridgesARoundGutterBesideTheBaseWithAStraight)
{
    Outline gutter = Outline::polygon({{-4, 0}, {-2, 0}, {-1, 0}, {4, 0}, {4, 5}, {-4, 5}});
    // The chord from (-2, 0) to (-1, 0) is 1 long, so this is a half circle below the floor. It
    // would add about 0.39 to the area, and the silhouette matches the plain box of 40 only when
    // the chord has replaced it.
    gutter.segments[1].radius = -0.5;
    const MorphEngine engine = morphed(gutter, Outline::circle(5));
    EXPECT_NEAR(engine.state().sides[kStart].silhouette.area(), 8 * 5, 1e-9);
}

TEST(MorphEngine, MorphsOnceUntilItIsReset)
{
    const auto circle = chainOf(Outline::circle(5));
    MorphEngine engine;
    EXPECT_EQ(engine.morphMessage(), L"Missing profiles data.");
    EXPECT_FALSE(engine.profileAt(10));
    EXPECT_EQ(engine.profileMessage(), L"Missing data.");

    EXPECT_EQ(engine.morph(10, 20, circle, circle), MorphStatus::Morphed);
    EXPECT_EQ(engine.morphMessage(), L"Profiles morphed.");
    // The range includes its end: 20 gives a profile, 20.001 does not.
    EXPECT_FALSE(engine.profileAt(20.001));
    EXPECT_EQ(engine.profileMessage(), L"Stationing out of range.");
    EXPECT_TRUE(engine.profileAt(20));
    EXPECT_EQ(engine.profileMessage(), L"Profile generated.");

    // The input is the same as before, so it is the earlier morph alone that makes this one fail.
    EXPECT_EQ(engine.morph(10, 20, circle, circle), MorphStatus::Failed);
    EXPECT_EQ(engine.morphMessage(), L"Reset morpher please.");
    engine.reset();
    EXPECT_EQ(engine.morph(10, 20, circle, circle), MorphStatus::Morphed);
}

TEST(MorphEngine, SaysWhyItFailed)
{
    const Outline circle = Outline::circle(5);
    EXPECT_EQ(morphed({}, circle).morphMessage(), L"Start profile generation failed.");
    EXPECT_EQ(morphed(circle, {}).morphMessage(), L"End profile generation failed.");

    MorphEngine engine;
    engine.setHalfCirclesAllowed(false);
    engine.morph(0, 1, chainOf(circle), chainOf(circle));
    EXPECT_EQ(engine.morphMessage(), L"Half circles not allowed.");

    // Without a shift, nothing of the circle lies beneath the pole.
    engine.reset();
    // The circle spans x from -5 to 5 and the triangle x from 20 to 24, so no vertical line meets
    // both.
    engine.morph(0, 1, chainOf(circle), chainOf(Outline::polygon({{20, 0}, {24, 0}, {22, 4}})));
    EXPECT_EQ(engine.morphMessage(), L"Base segment not found.");
    EXPECT_FALSE(engine.profileAt(0.5));
    EXPECT_EQ(engine.profileMessage(), L"Profiles not morphed.");

    // A result without a text of its own still gets a message.
    EXPECT_EQ(engine.messageFor(static_cast<MorphResult>(19), false), L"Undefined error.");
}

} // namespace
} // namespace QDX::Calculations::Morph
