/*
 * Breaks the storing of points in several ways and checks that the job, the records and the
 * instrument come out whole. The tests put back old settings, make single writes or commits of the
 * job fail, and leave the program in the middle of its work. They drive the program by its keys,
 * arm a fault with FailNext just before the key that should meet it, and then read ids and records
 * straight from the job. Most scans take two points, to keep the expected ids short.
 */
#include "platform/instrument/MeasConfig.h"
#include "tests/applications/profilescan/ScanTest.h"

namespace fs = std::filesystem;

namespace QDX::Testing
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;
using testing::SizeIs;

class KeepingPoints : public ScanTest
{
protected:
    // A step as wide as the whole range of 300 gon leaves two sights, the start and the end.
    static constexpr const char* kTwoPoints = "set 2 300";

    fs::path settingsFile() const { return state() / "settings" / "15700.store"; }

    void expectEveryPointOnceAndWithItsRecord()
    {
        // The first query finds an id stored twice. The second compares row by row, so a point
        // without its PointNo record fails as surely as a record without its point.
        EXPECT_THAT(query("SELECT id FROM points GROUP BY id HAVING count(*) > 1"), IsEmpty());
        EXPECT_EQ(query("SELECT id FROM points WHERE id GLOB 'KRB*'"),
                  query("SELECT point_id FROM records WHERE key = 'PointNo'"));
    }

    void expectInstrumentAsFound()
    {
        TPI::MeasConfigC config;
        // The read is asserted first because config starts out equal to the default it is compared
        // with, and a failed read could otherwise pass as a match.
        ASSERT_TRUE(config.Get());
        EXPECT_TRUE(config == TPI::MeasConfigC());
        EXPECT_FALSE(instrument().IsLaserPointerActive());
        EXPECT_FALSE(instrument().IsBusy());
    }
};

TEST_F(KeepingPoints, IdsDoNotRepeatWhenTheSettingsAreOlderThanTheJob)
{
    begin();
    scanProfile(kTwoPoints);
    play("key Esc");
    const std::string olderSettings = readFile(settingsFile());
    play("choose 3", "wait", "key F1", "wait");
    // Switching off comes before the file is put back, so that nothing saved on closing can
    // replace it. The settings then date from position 1 while the job already holds KRB_2, and
    // the next scan has to become KRB_3.
    switchOff();
    writeFile(settingsFile(), olderSettings);

    play("choose 1", "choose 3", "wait", "key F1", "wait", "key Esc");
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_1_1_2", "KRB_2_1_1", "KRB_2_1_2", "KRB_3_1_1", "KRB_3_1_2"));
}

TEST_F(KeepingPoints, ATypedPositionNumberCountsOnlyBeyondThoseOfTheJob)
{
    begin("set 4 12");
    scanProfile(kTwoPoints);
    play("key Esc");
    // The job holds position 12, so 5 and -1 give way to 13, while 20 lies beyond it and stands.
    // The largest int is cut to 999999999.
    for (const auto& [typed, taken] : {std::pair("5", "13"), {"-1", "13"}, {"20", "20"}, {"2147483647", "999999999"}})
    {
        configure(std::string("set 4 ") + typed);
        play("choose 1");
        EXPECT_EQ(field(4), taken);
        play("key Esc");
    }
    EXPECT_THAT(storedIds(), ElementsAre("KRB_12_1_1", "KRB_12_1_2"));
}

TEST_F(KeepingPoints, SettingsThatCannotBeSavedStillHoldForTheShift)
{
    begin(kStringScan);
    play("key F1", "wait", "key Esc");
    // A directory under this name blocks the file that saving needs, so the change below can last
    // only in memory.
    fs::create_directory(settingsFile().string() + ".new");

    configure("set 2 0");
    play("choose 3", "wait");
    scanProfile(kTwoPoints);
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_2_1_1", "KRB_2_1_2"));
    EXPECT_EQ(record("KRB_2_1_1", "TALveroPosInfo", "MeasMethod"), "Vertical_Profile");
}

TEST_F(KeepingPoints, WhicheverWriteFailsNothingOfThePointStaysAndTheScanStops)
{
    begin();
    play("key F3", kTwoPoints, "key F1", "wait");

    int failures = 0;
    for (;; ++failures)
    {
        // Each round lets one more write through before the fault. The loop ends once the fault
        // lies behind the last write of the first point, which leaves in failures the number of
        // writes that point takes.
        job().FailNext(ODM::DbFault::Write, failures);
        play("key F1");
        while (instrument().IsBusy() && storedPoints().empty())
            play("wait 100");
        if (!storedPoints().empty())
            break;
        play("expect The point is NOT stored", "key F1", "expect F1 Start", "expect 0 points stored");
        ASSERT_THAT(query("SELECT * FROM records"), IsEmpty());
        takeAssertions();
    }
    EXPECT_GT(failures, 14) << "every field of the three records";

    // The fault armed last is still waiting, so it strikes the second point. The first F1 closes
    // the message and the next one resumes the scan.
    play("wait", "expect The point is NOT stored", "key F1", "key F1", "wait");
    takeAssertions();
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_1_1_2"));
    EXPECT_THAT(storedPoints(), Pointwise(IsWithin(0.005), {trueScan().front(), trueScan().back()}));
    EXPECT_EQ(record("KRB_1_1_1", "TALveroPosInfo", "PosNumber"), "1");
    expectEveryPointOnceAndWithItsRecord();
}

TEST_F(KeepingPoints, AFailedCommitStopsTheParallelsWhichThenGoOnWithThatPoint)
{
    begin();
    scanProfile(kTwoPoints);
    // Armed after the profile is stored, so the fault meets the first point of the parallel. That
    // point must come back as KRB_1_2_1, without a gap in the numbers.
    job().FailNext(ODM::DbFault::Commit);
    play("key F4", "set 4 1", "key F1", "wait", "expect The point is NOT stored", "key F1", "wait");
    EXPECT_THAT(profile(2), IsEmpty());

    play("key F1", "wait");
    EXPECT_THAT(storedIds(), ElementsAre("KRB_1_1_1", "KRB_1_1_2", "KRB_1_2_1", "KRB_1_2_2"));
    EXPECT_EQ(record("KRB_1_2_1", "TALveroMeasInfo", "MeasNumber"), "2");
}

TEST_F(KeepingPoints, ParallelsDoNotStartWithoutAStoredPoint)
{
    begin();
    job().FailNext(ODM::DbFault::Commit);
    play("key F1", "wait", "key F1", "key F4", "key F1", "wait", "expect scan the profile", "expect F1 Start");
    EXPECT_THAT(storedPoints(), IsEmpty());
}

TEST_F(KeepingPoints, ARemarkThatTheJobRefusesIsTold)
{
    begin();
    scanProfile(kTwoPoints);
    job().FailNext(ODM::DbFault::Write);
    play("key F8", "set 1 Wet", "key F1", "expect The remark is NOT stored", "key F1");
    EXPECT_THAT(takeAssertions(), ElementsAre("false"));
}

TEST_F(KeepingPoints, LeavingAtAnyMomentRestoresTheInstrumentAndLosesNothing)
{
    const std::vector<std::string> shift{
        "choose 3", "wait 20", "wait",   "key F3",  "set 2 100", "key F1",    "key F1", "wait 1500", "key F2", "key F1",
        "wait",     "key F2",  "key F2", "wait",    "key F1",    "key F8",    "key F1", "key F12",   "wait",   "key F6",
        "key F1",   "wait",    "key F4", "set 4 1", "key F1",    "wait 1500", "wait",   "key F5",    "key F1", "wait"};
    setUpStation();
    loadProjectForScanning();
    play("key Esc");

    // Every beginning of the shift is played and then left in both ways; moment 2, for example,
    // leaves 20 ms after the panel was chosen. All rounds write to the same job, so the check at
    // the end covers the ids of all of them together.
    for (const bool byClosing : {false, true})
        for (std::size_t moment = 1; moment <= shift.size(); ++moment)
        {
            SCOPED_TRACE("after step " + std::to_string(moment) + (byClosing ? ", by closing" : ", by Esc"));
            play("choose 1");
            for (std::size_t step = 0; step < moment; ++step)
                play(shift[step]);
            // Taken before leaving and compared after five more seconds, so both a lost point and
            // one stored late would show.
            const std::vector<std::string> stored = storedIds();

            if (byClosing)
                restart();
            while (screenState().title != "QDX Tunnel Surveying")
                play("key Esc");
            play("wait 5000");
            expectInstrumentAsFound();
            ASSERT_EQ(storedIds(), stored);
        }
    expectEveryPointOnceAndWithItsRecord();
}

TEST_F(KeepingPoints, LeavingAStringRestoresTheInstrumentFromAnyTarget)
{
    begin(kStringScan);
    play("key F4", "set 2 1", "set 1 0", "key F1", "aim CP24", "key F1");
    waitForPoints(2);
    play("key Esc", "wait 5000");
    expectInstrumentAsFound();
    EXPECT_THAT(storedPoints(), SizeIs(2));
}

} // namespace
} // namespace QDX::Testing
