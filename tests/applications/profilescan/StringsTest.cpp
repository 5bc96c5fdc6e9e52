/*
 * Drives the string panel by keys and compares what it shows with the points and records in the
 * job. F1 measures and stores, F2 only measures, and F3 stores the last measurement or, while
 * measuring continuously, marks the next one. Each test starts with the telescope on the right
 * wall and builds on the state its own earlier keys left, so the order of the keys matters.
 */
#include "platform/instrument/MeasConfig.h"
#include "tests/applications/profilescan/ScanTest.h"

namespace QDX::Testing
{
namespace
{

using GUI::Key;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class Strings : public ScanTest
{
protected:
    // These two are entries of the settings that F4 opens, so they belong between F4 and the key
    // that leaves the settings.
    static constexpr const char* kOnPrism = "set 1 0";
    static constexpr const char* kContinuous = "set 2 1";
    static constexpr const char* kAimAtRightWall = "aim 168.1891 100";

    void SetUp() override
    {
        begin(kStringScan);
        play(kAimAtRightWall);
    }

    // The scan is 5 gon apart from 150 gon downwards: entry 10 lies at 150 - 10 * 5 = 100 gon,
    // where the telescope aims, and entry 20 at 50 gon.
    static ScanPoint rightWall() { return trueScan()[10]; }

    ScanPoint prism(const StringC& id)
    {
        // The id must be one of the site's prisms, as the result of the search is read straight
        // away.
        const SDI::CoordinateC& centre = std::ranges::find(site().prisms, id, &Host::Prism::id)->coordinate;
        return {"", centre.GetEast(), centre.GetNorth(), centre.GetHeight()};
    }
};

TEST_F(Strings, StoreWhatWasMeasuredOnlyWhenAskedAndOnlyWhereTheTelescopeStillPoints)
{
    play("key F3", "expect No point stored", "key F2", "wait");
    EXPECT_THAT(storedPoints(), IsEmpty());
    // F11 begins a new position, and has no caption here, where a distance was measured but
    // nothing stored.
    EXPECT_EQ(caption(Key::F11), "");

    play("key F3", "expect 1 point stored", "aim 168.1891 50", "key F3", "expect already stored");
    // No wait parts these keys, so they arrive on the heels of the first F1. One more point must
    // come of them all the same.
    play("key F1", "key F1", "key F3", "key F4", "wait", "expect 2 points stored");

    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {rightWall(), trueScan()[20]}));
    EXPECT_EQ(record("KRB_1_1_1", "TALveroPosInfo", "MeasMethod"), "String_Profile");
}

TEST_F(Strings, StoreNoMeasurementTwice)
{
    play("key F1", "wait", "key F3", "expect already stored", "aim 168.1891 50", "key F2", "wait");
    play("key F3", "expect 2 points stored", "key F3", "expect already stored");
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {rightWall(), trueScan()[20]}));
}

TEST_F(Strings, StoringAPointAgainSaysThatItIsStoredAlready)
{
    struct Case
    {
        const char* what;
        std::vector<std::string> keys;
    };
    const std::vector<Case> cases{
        {"measured and stored", {"key F1", "wait"}},
        {"stored after it was measured", {"key F2", "wait", "key F3"}},
        {"stored, and the telescope turned since", {"key F1", "wait", "aim 168.1891 50"}},
        {"stored in the position before", {"key F1", "wait", "key F11"}},
        {"stored while measuring continuously",
         {"key F4", kContinuous, "key F1", "key F1", "wait 3000", "key F5", "wait", "key F4", "set 2 0", "key F1"}},
    };
    // The cases share one panel, so the aim is set back each time, and the last case turns
    // continuous measuring off again for the single measurement after the loop.
    for (const Case& test : cases)
    {
        play(kAimAtRightWall);
        for (const std::string& line : test.keys)
            play(line);
        // Counted after the keys of the case, since continuous measuring may store any number of
        // points.
        const std::size_t stored = storedPoints().size();
        play("key F3", "expect This point is already stored. Measure again to store another.", "key F3");
        EXPECT_THAT(storedPoints(), SizeIs(stored)) << test.what;
    }
    // A new measurement is a point of its own.
    const std::size_t stored = storedPoints().size();
    play("key F2", "wait", "key F3", "expect Point stored");
    EXPECT_THAT(storedPoints(), SizeIs(stored + 1));
}

TEST_F(Strings, ARemarkServesOnePointAndNewBeginsAPosition)
{
    play("key Tab", "set 5 Crack", "key F1", "wait", "key F1", "wait", "key F11", "expect 0 points stored");
    EXPECT_EQ(field(2), "");
    play("key F1", "wait");

    // The first number is the position and the last counts within it, so it starts at 1 again
    // after F11.
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_1_1_2", "KRB_2_1_1"));
    EXPECT_EQ(query("SELECT point_id FROM records WHERE value = 'Crack'"), Table{{"KRB_1_1_1"}});
    EXPECT_EQ(record("KRB_2_1_1", "TALveroPosInfo", "PosNumber"), "2");
}

TEST_F(Strings, CorrectionsMoveWhatIsShownAndAreRecordedBesideThePrism)
{
    // F2 stores nothing, so this gives the uncorrected values to compare with and leaves only the
    // two corrected points in the job.
    play("key F4", kOnPrism, "key F1", "key Tab", "aim CP24", "key F2", "wait");
    const double toProfile = number(1);
    const double aboveAxis = number(4);

    play("key F4", "set 4 0", "set 5 1.5", "key F1", "key F1", "wait");
    EXPECT_NEAR(number(4), aboveAxis - 1.5, 0.005);
    play("key F4", "set 4 1", "set 5 0.1", "key F1", "key F1", "wait");
    EXPECT_NEAR(number(1), toProfile + 0.1, 0.003);

    // Both points lie at the prism itself: the corrections of 1.5 and 0.1 change the display and
    // the records, not the stored coordinates.
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {prism("CP24"), prism("CP24")}));
    EXPECT_EQ(query("SELECT value FROM records WHERE key GLOB 'Corr*'"), (Table{{"0"}, {"1.5"}, {"1"}, {"0.1"}}));
}

TEST_F(Strings, TheInstrumentFollowsTheTargetHoweverTheSettingsAreLeft)
{
    play("key F4", kOnPrism, "expect Dudoz Circ Prism", "key Esc", "aim CP23", "key F1", "wait");
    play("key F4", "key F3", "select Reflectorless", "key F1");
    EXPECT_EQ(field(1), "Reflectorless");
    EXPECT_EQ(field(3), "---");
    play("key F1", kAimAtRightWall, "key F1", "wait");

    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {prism("CP23"), rightWall()}));
}

TEST_F(Strings, ContinuousMeasuringStoresEachPointOrTheMarkedOneUntilItIsStopped)
{
    play("key F4", kContinuous, "key F1", "key F1");
    waitForPoints(3);
    play("key F5", "wait");
    // Four, not three: one more point still comes in after F5.
    EXPECT_THAT(storedPoints(), SizeIs(4));

    // Started with F2, continuous measuring stores nothing by itself. In six seconds only the
    // distance marked by F3 is added, 4 + 1 = 5.
    play("key F2", "wait 3000", "key F3", "wait 3000");
    EXPECT_TRUE(instrument().IsBusy());
    EXPECT_THAT(storedPoints(), SizeIs(5));

    simulator().failNextDistance();
    play("key F3", "wait", "key F4", "expect String settings");
    EXPECT_THAT(storedPoints(), SizeIs(5));

    // The mark waits for the next distance that succeeds.
    play("key Esc", "key F2", "wait");
    EXPECT_THAT(storedPoints(), SizeIs(6));
}

TEST_F(Strings, AFailingJobEndsContinuousMeasuringAndKeepsTheRemark)
{
    play("key F4", kContinuous, "key F1", "key F1");
    waitForPoints(1);
    // Set only after the first point is in, so that the commit that fails is that of a later one.
    job().FailNext(ODM::DbFault::Commit);
    play("key Tab", "set 5 Crack", "wait", "expect NOT stored", "key F1");
    EXPECT_FALSE(instrument().IsBusy());

    play("key F1");
    waitForPoints(2);
    // The failed commit used up neither the number 2 nor the remark; both go to the next point
    // stored.
    EXPECT_EQ(record("KRB_1_1_2", "TALveroPoint", "Comment"), "Crack");
}

TEST_F(Strings, GoOnAfterAReevaluation)
{
    play("key F1", "wait", "key F12", "wait", "key F1", "key F12", "wait", "key F1", "key F1", "wait");
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_1_1_2"));
}

} // namespace
} // namespace QDX::Testing
