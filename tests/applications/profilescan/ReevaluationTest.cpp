/*
 * Plays keys into the program and compares the evaluation that F12 opens with the true points of
 * the tunnel. Each test first scans or measures, then opens the evaluation and steps, aims,
 * changes the stage or pages between profiles. The helpers read fields by position and reach the
 * drawing by Tab, so the page of values has to be on the screen when they run. Figures and drawing
 * are checked against each other as well as against the truth.
 */
#include "platform/base/Angles.h"
#include "tests/applications/profilescan/ScanTest.h"
#include "tests/applications/profilescan/SectionMap.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace QDX::Testing
{
namespace
{

using GUI::Key;
using GUI::Symbol;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kAllowed = 0.005;

/// How far the walls of the lining stand inside those of the excavation.
constexpr double kLining = 0.35;

class Reevaluation : public ScanTest
{
protected:
    // The points of the default scan, counted along the profile from the left.
    static constexpr int kTightSpot = 13;
    static constexpr int kRightWall = 50;
    static constexpr int kLast = 60;

    // The page counts against the order of truePoints(): index 0 is its last entry and index 60
    // its first. at() throws for an index that falls outside the points.
    static TruePoint truth(int index) { return truePoints().at(kLast - index); }

    void evaluateDefaultScan()
    {
        begin();
        play("key F1", "wait", "key F12", "wait");
    }

    /// The profile at the instrument, and parallels at the start of the widening and half way through it.
    void selectAfterParallels()
    {
        begin();
        play("key F1", "wait");
        // Ends on the selection page without evaluating anything yet: field 1 holds the profile,
        // field 2 the stage, and a further F1 starts the evaluation.
        play("key F4", "set 2 1", "set 5 1330", "set 6 1340", "set 7 10", "set 8 0.02", "key F1", "wait", "key F5");
    }

    // Moves relative to the current selection. The evaluation opens on index 0, so right after
    // opening the argument equals the index reached.
    void moveAhead(int points)
    {
        for (int step = 0; step < points; ++step)
            play("key F4");
    }

    void evaluateAgainst(const std::string& stage, const std::string& profile = "All profiles")
    {
        // Stage and design profile are confirmed one after the other, each with its own F1. The
        // wait lets the evaluation finish before a caller reads the page.
        play("key F12", "select " + stage, "key F1", "select " + profile, "key F1", "wait");
    }

    /// Changes the lining in the project on the stick.
    void editLining(const std::function<void(nlohmann::json&)>& edit)
    {
        const std::filesystem::path file = stick() / "QDX/Tunnel Süd.kvprx";
        // Parsing is complete before the stream below truncates the same file. That stream is a
        // temporary and closes at the end of its statement, so the whole project is on the stick
        // when the test calls begin().
        auto project = nlohmann::json::parse(readFile(file));
        edit(project["sites"][0]["headings"][0]["constructionstages"][1]);
        std::ofstream(file) << project;
    }

    // These positions hold on the evaluation's page of values only. On the page of a running scan,
    // for instance, number(1) is the profile distance.
    double stationing() { return number(1); }
    double profileDistance() { return number(2); }
    double offset1() { return number(3); }
    double offset2() { return number(4); }

    /// From the page of values and back to it.
    SectionMap map()
    {
        play("key Tab");
        SectionMap section(screenState());
        play("key Tab");
        return section;
    }

    void expectSelected(int index)
    {
        SCOPED_TRACE(screen());
        EXPECT_NEAR(profileDistance(), truth(index).profileDistance, kAllowed);
        EXPECT_NEAR(offset1(), truth(index).offset1, kAllowed);
        EXPECT_NEAR(offset2(), truth(index).offset2, kAllowed);
        expectMapAgrees(Symbol::Ring);
    }

    /// The marker is as far from the axis and from the drawn design profile as the page says.
    void expectMapAgrees(Symbol symbol)
    {
        // map() returns to the page of values, so the fields below can still be read. The ring
        // marks the selected point and the diamond a crossing; tests also rely on the absence of
        // either.
        const SectionMap section = map();
        const SectionMap::Point marker = section.marker(symbol);
        // The empty point is the axis, the origin of the section: a marker at (3, 4) belongs to
        // offsets whose hypot is 5.
        EXPECT_NEAR(SectionMap::distance(marker, {}), std::hypot(offset1(), offset2()), kAllowed);
        // The distance taken from the drawing has no sign, hence the absolute value.
        EXPECT_NEAR(section.distanceToDesign(marker), std::abs(profileDistance()), kAllowed);
    }

    void expectAimedAt(double hzInGon, double vInGon, double allowedGon = 0.05)
    {
        const TPI::MeasDataC angles = instrument().GetMeasData();
        const double allowed = GeoMath::ConvertAngleToRadians(allowedGon);
        EXPECT_NEAR(angles.GetHz(), GeoMath::ConvertAngleToRadians(hzInGon), allowed);
        EXPECT_NEAR(angles.GetV(), GeoMath::ConvertAngleToRadians(vInGon), allowed);
    }

    /// Where the profile distance of the true scan passes through zero, between a point and the next.
    void expectAtCrossingAfter(int index)
    {
        SCOPED_TRACE(screen());
        const TruePoint a = truth(index);
        const TruePoint b = truth(index + 1);
        // Linear interpolation to zero, which needs distances of opposite sign at the two points:
        // 0.02 and -0.03 give 0.02 / 0.05 = 0.4, so the crossing lies four tenths of the way to
        // the second point.
        const double share = a.profileDistance / (a.profileDistance - b.profileDistance);
        // A crossing is sighted in the second telescope face: half a circle is added to Hz and V
        // is mirrored, so 100 gon becomes 300. The wider tolerance allows for interpolating
        // between two measured directions.
        expectAimedAt(a.hz + 200.0, 400.0 - std::lerp(a.v, b.v, share), 0.2);
        // Exactly zero, not merely within kAllowed, as the point shown is defined by having no
        // distance to the design.
        EXPECT_EQ(profileDistance(), 0.0);
        EXPECT_NEAR(offset1(), std::lerp(a.offset1, b.offset1, share), kAllowed);
        EXPECT_NEAR(offset2(), std::lerp(a.offset2, b.offset2, share), 0.02);
        expectMapAgrees(Symbol::Diamond);
    }
};

TEST_F(Reevaluation, StepsAlongTheProfileAndRoundItsEnds)
{
    evaluateDefaultScan();
    play("expect Stage: Excavation", "expect Design profile: Standard");
    expectSelected(0);

    // A jump of five that would pass an end stops on the opposite end instead of wrapping by the
    // remainder: from 1, F2 gives 60 and not 57; from 59, F5 gives 0 and not 3. Single steps wrap
    // round.
    const std::pair<const char*, int> steps[] = {{"F5", 5},  {"F4", 6}, {"F2", 1},     {"F2", kLast},
                                                 {"F3", 59}, {"F5", 0}, {"F3", kLast}, {"F4", 0}};
    for (const auto& [key, index] : steps)
    {
        play(std::string("key ") + key);
        expectSelected(index);
    }
}

TEST_F(Reevaluation, AimsAtAPointAndTurnsBackAfterwards)
{
    evaluateDefaultScan();
    moveAhead(kRightWall);
    play("key F6", "key F3", "key F6", "wait");
    expectAimedAt(truth(kRightWall).hz, truth(kRightWall).v);
    EXPECT_TRUE(instrument().IsLaserPointerActive());

    play("key F6", "key F1", "wait", "expect 61 points stored");
    // Index 0 is the point the scan measured last, so leaving the evaluation returns the telescope
    // to where the scan ended.
    expectAimedAt(truth(0).hz, truth(0).v);
}

TEST_F(Reevaluation, AlternatesBetweenTheTwoEndsOfTheTightSpot)
{
    constexpr int kBelow = 10;
    constexpr int kAbove = 14;
    evaluateDefaultScan();
    moveAhead(kTightSpot);

    play("key F11", "wait");
    EXPECT_EQ(caption(Key::F1), "Stop");
    EXPECT_EQ(caption(Key::F4), "");
    expectAtCrossingAfter(kAbove);
    // Each end is held for three seconds: at 2900 ms the telescope must not have moved, and the
    // next 100 ms set it off to the other end.
    play("wait 2900");
    expectAtCrossingAfter(kAbove);
    play("wait 100", "wait");
    expectAtCrossingAfter(kBelow);
    play("wait 3000", "wait");
    expectAtCrossingAfter(kAbove);

    // Waiting past the three seconds shows that Stop also cancels the pending turn. The page falls
    // back to the selected point.
    play("key F1", "wait 3100");
    EXPECT_FALSE(instrument().IsBusy());
    expectSelected(kTightSpot);
    // The alternation carries on across a stop: the upper crossing was shown last, so the lower
    // one comes first now.
    play("key F11", "wait");
    expectAtCrossingAfter(kBelow);

    play("key F1");
    evaluateAgainst("Inner lining");
    // Crossings belong to the stage they were found for, so a change of stage has to remove their
    // markers.
    EXPECT_THAT(map().markers(Symbol::Diamond), IsEmpty());
}

TEST_F(Reevaluation, FindsACrossingBetweenTheEndOfTheProfileAndItsNeighbour)
{
    // From the last point before the tight spot into it: only the first point lies outside the design.
    constexpr int kOutside = 10;
    begin();
    scanProfile("set 6 320", "set 7 300");
    play("key F12", "wait");
    // The selection starts inside the tight spot, so the search has to reach back to the very
    // first point of the profile to find the crossing.
    moveAhead(2);

    play("key F11", "wait", "wait 3000", "wait");
    expectAtCrossingAfter(kOutside);
}

TEST_F(Reevaluation, FindsTheCrossingsOfATiltedStageOnItsProfile)
{
    editLining(
        [](nlohmann::json& lining)
        {
            // Moves the left wall of the lining out from 4.65 m to 4.95 m. The lining then stands
            // only 0.05 m inside the excavation there, and the tight spot cuts it; with the full
            // 0.35 m there is no crossing.
            for (auto& element : lining["theoreticalprofiles"][0]["theoreticalprofileelements"])
                for (const char* offset : {"start_horizontal_offset", "end_horizontal_offset"})
                    if (element[offset] == -4.65)
                        element[offset] = -4.95;
        });
    evaluateDefaultScan();
    evaluateAgainst("Inner lining");
    moveAhead(kTightSpot);
    play("key F11", "wait");

    EXPECT_EQ(profileDistance(), 0.0);
    // A tilted profile has a stationing that changes with the height above the axis, so the
    // expected value follows offset2 instead of staying constant.
    EXPECT_NEAR(stationing(), kInstrumentStationing + kTunnelGradient * offset2(), 0.01);
    EXPECT_LT(map().distanceToDesign(map().marker(Symbol::Diamond)), 0.01);
}

TEST_F(Reevaluation, WithoutACrossingShowsTheEndsOfTheProfileWithTheirOwnDistances)
{
    evaluateDefaultScan();
    evaluateAgainst("Inner lining");
    moveAhead(kTightSpot);
    play("key F11", "wait");

    expectAimedAt(truth(kLast).hz, truth(kLast).v);
    // Every point is farther outside the lining than outside the excavation by the 0.35 m between
    // their walls. With no crossing to show, the ends keep these real distances instead of zero.
    EXPECT_NEAR(profileDistance(), truth(kLast).profileDistance + kLining, kAllowed);
    play("wait 3000", "wait");
    EXPECT_NEAR(offset1(), truth(0).offset1, kAllowed);
}

TEST_F(Reevaluation, PagesThroughTheParallelsAgainstTheLining)
{
    selectAfterParallels();
    EXPECT_EQ(field(1), "At the instrument");
    EXPECT_EQ(field(2), "Excavation");
    play("set 2 1", "key F1", "wait", "expect Stage: Inner lining", "expect 3D distance to profile");
    moveAhead(kTightSpot);
    EXPECT_NEAR(profileDistance(), truth(kTightSpot).profileDistance + kLining, kAllowed);

    const auto expectProfile = [&](double plumbStationing)
    {
        SCOPED_TRACE(screen());
        // Works for all the profiles, since the one at the instrument and both parallels are
        // checked with the same slope term.
        EXPECT_NEAR(stationing(), plumbStationing + kTunnelGradient * offset2(), 0.035);
        expectMapAgrees(Symbol::Ring);
    };
    const double leftWallAtTheInstrument = offset2();
    // Down on the first profile changes nothing, just as Up on the last one does further below.
    play("key Down", "wait");
    expectProfile(kInstrumentStationing);
    EXPECT_EQ(map().markers(Symbol::Dot).size(), profile(1).size());

    // The second Up comes while the first profile change is still under way and must not count:
    // the page shows 1330, not 1340.
    play("key Up", "key Up", "wait");
    expectProfile(1330.0);
    play("key Up", "wait", "expect Standard - Lay-by", "expect Measured profile: 1340.000");
    expectProfile(1340.0);
    play("key Up", "wait");
    expectProfile(1340.0);

    // Two presses of Down with the dialog opened in between amount to one step, from 1340 to 1330.
    play("key Down", "key F12", "wait", "key Esc", "key Down", "wait");
    expectProfile(1330.0);
    // Down is ignored while the crossings are being shown, so the profile is still the same after
    // Stop.
    play("key F11", "key Down", "wait 2000", "key F1", "wait");
    expectProfile(1330.0);
    play("key Down", "wait");
    // Coming back to the first profile also brings back the point that was selected there, to the
    // last digit.
    EXPECT_EQ(offset2(), leftWallAtTheInstrument);

    // The evaluation used the lining, yet the scan itself still has the stage it was measured for.
    play("key F1", "wait", "expect End the scan", "key F5");
    EXPECT_EQ(field(2), "Excavation");
}

TEST_F(Reevaluation, DrawsEachProfileWithTheDesignAtItsOwnStationing)
{
    selectAfterParallels();
    play("key F1", "wait");
    moveAhead(kRightWall);
    // The right wall is compared in the profile at the instrument; drawn with the wider design of
    // a later stationing, the map would disagree with the figure.
    expectSelected(kRightWall);
}

TEST_F(Reevaluation, NeverShowsTheDistancesOfOneStageUnderTheNameOfAnother)
{
    evaluateDefaultScan();
    moveAhead(kRightWall);
    const double toExcavation = profileDistance();

    // Esc before F1 discards the selected stage; once F1 has confirmed it, as in the next run of
    // keys, Esc no longer takes it back.
    play("key F12", "select Inner lining", "key Esc", "wait", "expect Stage: Excavation");
    EXPECT_EQ(profileDistance(), toExcavation);
    play("key F12", "select Inner lining", "key F1", "key Esc", "wait", "expect Stage: Inner lining");
    EXPECT_NEAR(profileDistance(), toExcavation + kLining, kAllowed);

    evaluateAgainst("Excavation", "Lay-by");
    EXPECT_EQ(screenState().title, "Design profile: Lay-by");
    // The lay-by is wider, so the same point now lies inside the design, where distances are
    // negative.
    EXPECT_LT(profileDistance(), 0.0);
    expectMapAgrees(Symbol::Ring);
}

TEST_F(Reevaluation, GivesAHaltedScanItsStageAndItsPointsBack)
{
    begin();
    play("key Tab", "key F1");
    waitForPoints(5);
    play("key F1", "wait", "key F12", "wait");
    evaluateAgainst("Inner lining");
    play("key Esc", "wait", "key F1", "wait");

    // The resumed scan finishes on index 0. A distance still taken against the lining would be
    // 0.35 m too large here.
    EXPECT_NEAR(number(1), truth(0).profileDistance, kAllowed);
    play("key Tab");
    const SectionMap section(screenState());
    EXPECT_NEAR(section.distanceToDesign(section.markers(Symbol::Dot).front()), truth(kLast).profileDistance, kAllowed);
}

TEST_F(Reevaluation, KeepsTheEarlierStageWhenTheInstrumentIsSwitchedOffMeanwhile)
{
    evaluateDefaultScan();
    evaluateAgainst("Inner lining");
    play("key F11");
    restart();
    // The other stage belongs to the evaluation only, so after a restart the scan comes back with
    // its own.
    play("choose 1", "choose 3", "wait", "key F12", "wait", "expect Stage: Excavation");
}

TEST_F(Reevaluation, AStageWithoutADesignHereLeavesNothingToAimAtAndLosesNoPoint)
{
    // Ends the lining's design before the profile, so nothing there can be compared with it.
    editLining([](nlohmann::json& lining) { lining["theoreticalsection"][0]["endstationing"] = 1300; });
    evaluateDefaultScan();
    moveAhead(kTightSpot);
    evaluateAgainst("Inner lining");

    play("key F4", "key F6", "key F11", "expect Design profile: ---");
    EXPECT_FALSE(instrument().IsBusy());
    EXPECT_EQ(caption(Key::F1), "OK");
    EXPECT_EQ(field(2), "");
    EXPECT_THAT(map().markers(Symbol::Ring), IsEmpty());

    evaluateAgainst("Excavation");
    // The F4 pressed without a design must not have moved the selection, which is still the tight
    // spot.
    expectSelected(kTightSpot);
}

TEST_F(Reevaluation, HoldsEachPointOfAStringWithTheCorrectionItWasMeasuredWith)
{
    begin(kStringScan);
    const auto measure = [&](int index, const std::string& correction)
    {
        play("key F4", "set 4 1", "set 5 " + correction, "key F1");
        play(StringC::Format("aim %f %f", truth(index).hz, truth(index).v).ToStdString(), "key F1", "wait");
    };
    measure(kTightSpot, "0.1");
    play("key F12", "wait", "key F11", "wait");
    // The correction acts outwards, away from the axis: on the left wall, 0.1 m makes the negative
    // offset1 smaller by 0.1.
    EXPECT_NEAR(offset1(), truth(kTightSpot).offset1 - 0.1, kAllowed) << "a lone point is its own crossing";
    play("key F1", "key F1");

    measure(kTightSpot - 1, "0.3");
    measure(kTightSpot - 2, "0.2");
    play("key F12", "wait", "key F3");
    // F3 brings up the point measured first. It must still carry its own 0.1 m, although 0.3 and
    // 0.2 were set after it.
    EXPECT_NEAR(profileDistance(), truth(kTightSpot).profileDistance + 0.1, kAllowed);
    EXPECT_NEAR(offset1(), truth(kTightSpot).offset1 - 0.1, kAllowed);
    EXPECT_THAT(map().markers(Symbol::Dot), SizeIs(3));
    expectMapAgrees(Symbol::Ring);

    play("key F11", "wait", "wait 3000", "wait");
    EXPECT_EQ(profileDistance(), 0.0);
    // The left wall of the excavation, where the distance to the design is zero.
    EXPECT_NEAR(offset1(), -5.0, kAllowed);
}

TEST_F(Reevaluation, SaysSoWhenACrossingCannotBePlacedOnTheAxis)
{
    begin(kStringScan);
    // An absurd radial correction of 1e300 m: the rock behind it lies nowhere near the axis.
    play("aim 168.1891 100", "key F4", "set 4 1", "set 5 1e300", "key F1", "key F1", "wait", "key F12", "wait");
    play("key F11", "expect No crossing", "key F1", "expect F11 Crossings");
    EXPECT_FALSE(instrument().IsBusy());
}

} // namespace
} // namespace QDX::Testing
