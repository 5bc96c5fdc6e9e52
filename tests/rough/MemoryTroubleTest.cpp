/*
 * Takes away the room or the right to write at different moments, and checks that the program says
 * so, keeps what it had and works on afterwards. The trouble lasts as long as a FullMemory or
 * ReadOnlyMemory object, so the inner blocks mark where it ends. SetUp() keeps copies of the
 * points and records, with which expectNothingLostAndWorkToGoOn() compares the job later. The last
 * test takes away the stick instead.
 */
#include "tests/rough/FullMemory.h"
#include "tests/rough/ReadOnlyMemory.h"
#include "tests/rough/RoughTest.h"

namespace fs = std::filesystem;

namespace QDX::Testing
{
namespace
{

using testing::Each;
using testing::EndsWith;
using testing::SizeIs;

/// Begins with a station, the project and one scan stored.
class MemoryTrouble : public RoughTest
{
protected:
    void SetUp() override
    {
        setUpStation();
        play("choose 1", "choose 4", "select Tunnel", "key F1", "key F1", "choose 1", "set 3 Before", "key F1");
        play("choose 3", "wait", "key F1", "wait", "expect 61 points stored", "key Esc", "key Esc");
        // Taken before the trouble. A test that stores more points itself cannot end with the
        // comparison to these tables.
        m_points = query("SELECT * FROM points");
        m_records = query("SELECT * FROM records");
    }

    /// From the main menu and back to it, like the next two.
    void expectScanningToRefuse()
    {
        // The refused save does not bar the way to the scan, which starts and then stops at a
        // point that it cannot store.
        play("choose 1", "choose 1", "set 3 Meanwhile", "key F1", "expect Settings could not be saved");
        play("choose 3", "wait", "key F1", "wait", "expect The point is NOT stored", "expect 0 points stored");
        play("key F1", "expect F1 Start", "key Esc", "key Esc");
    }

    void setOutAPoint(const std::string& outcome)
    {
        play("choose 2", "choose 3", "set 1 0", "set 2 1318", "set 3 1", "key F3", "set 5 10", "key F1", "key F1");
        play("aim 168 95", "key F1", "wait", "expect " + outcome, "key Esc", "key Esc", "key Esc");
    }

    void expectAllToRefuseFromTheStart()
    {
        expectScanningToRefuse();
        setOutAPoint("The log could not be written");
        play("choose 3", "expect The control job cannot be read", "key F1", "key Esc");
        // Still within the trouble, so closing down has to cope with it too.
        switchOff();
    }

    void expectNothingLostAndWorkToGoOn()
    {
        // A job that refuses is reported as an assertion too.
        EXPECT_THAT(takeAssertions(), Each("false"));
        // Compared before the scan below adds points of its own.
        EXPECT_EQ(query("SELECT * FROM points"), m_points);
        EXPECT_EQ(query("SELECT * FROM records"), m_records);

        // The name from SetUp(), not the Meanwhile whose saving was refused.
        play("choose 1", "choose 1", "expect Surveyor: Before", "key Esc");
        play("choose 3", "wait", "key F1", "wait", "expect 61 points stored");
        expectSoundJob();
    }

    fs::path log() const { return state() / "QDX" / "setout.log"; }

private:
    Table m_points;
    Table m_records;
};

TEST_F(MemoryTrouble, FullInTheMiddleOfTheShift)
{
    {
        const FullMemory full(state());
        expectScanningToRefuse();
        setOutAPoint("The log could not be written");
        play("choose 3", "choose 2");
        searchAndSetStation();
        play("expect Position not set!");
        switchOff();
    }
    expectNothingLostAndWorkToGoOn();
}

TEST_F(MemoryTrouble, FullAtTheStart)
{
    switchOff();
    {
        const FullMemory full(state());
        expectAllToRefuseFromTheStart();
    }
    expectNothingLostAndWorkToGoOn();
}

TEST_F(MemoryTrouble, ReadOnlyAtTheStart)
{
    switchOff();
    {
        const ReadOnlyMemory readOnly(state().parent_path());
        expectAllToRefuseFromTheStart();
    }
    expectNothingLostAndWorkToGoOn();
}

TEST_F(MemoryTrouble, FullInTheMiddleOfAScanWhichGoesOnOnceThereIsRoom)
{
    restart();
    play("choose 1", "choose 3", "wait", "key F1", "wait 3000");
    {
        const FullMemory full(state());
        play("wait", "expect The point is NOT stored", "key F1");
    }
    // The screen must count just what the database holds, without the refused point.
    play("expect " + query("SELECT count(*) FROM points WHERE id GLOB 'KRB_2_*'")[0][0] + " points stored");
    const std::uintmax_t traced = fs::file_size(state() / "trace.log");

    // Goes on with the same scan and ends with 61 points, as many as the undisturbed one in
    // SetUp().
    play("key F1", "wait", "expect 61 points stored");
    EXPECT_THAT(query("SELECT * FROM points WHERE id GLOB 'KRB_2_*'"), SizeIs(61));
    expectSoundJob();
    // The trace, too, must grow again once there is room.
    EXPECT_GT(fs::file_size(state() / "trace.log"), traced);
}

TEST_F(MemoryTrouble, FullWhenAPositionBeginsGivesNoIdTwice)
{
    const fs::path settings = state() / "settings" / "15700.store";
    // Put back after the scan, these settings are older than the job, so a number taken from them
    // alone could be one that the job has already used.
    const std::string olderThanTheJob = readFile(settings);
    play("choose 1", "choose 3", "wait", "key F1", "wait");
    switchOff();
    writeFile(settings, olderThanTheJob);
    {
        const FullMemory full(state());
        play("choose 1", "choose 3", "wait");
    }
    play("key F1", "wait", "expect 61 points stored");
    expectSoundJob();
}

TEST_F(MemoryTrouble, FullInTheMiddleOfALineLeavesNoHalfCoordinateInTheLog)
{
    setOutAPoint("Point is set out");
    const std::uintmax_t ofOnePoint = fs::file_size(log());
    {
        // The text is 20 bytes long, so the limit falls 20 bytes before the end of the second
        // entry, in the midst of a line. With 300 bytes to a point it would be 580.
        const FullMemory full(2 * ofOnePoint - std::string_view("1.234; P-Hi: 0.000\r\n").size());
        setOutAPoint("The log could not be written");
    }
    // What was written of the broken line must be gone again, back to the last whole one.
    EXPECT_THAT(readFile(log()), EndsWith("\r\n"));
}

TEST_F(MemoryTrouble, AStickThatIsGoneIsMissedAndItsProjectComesBackWithIt)
{
    play("choose 1", "choose 4", "key F5", "select lining", "key F1", "key F1", "key F1");
    switchOff();
    const fs::path inThePocket = stick().string() + " in the pocket";
    fs::rename(stick(), inThePocket);

    for (const char* application : {"choose 1", "choose 2"})
    {
        play(application, "expect Status: No project is loaded. The last one cannot be read: is the stick in?");
        play("choose 3", "expect Message 6864: No project is loaded. The last one", "key F1");
        play("choose 4", "expect Project files", "key F1", "key Esc", "key Esc");
    }
    play("choose 3", "key Esc");
    switchOff();

    // No project is selected after this; the program must find the last one again by itself.
    fs::rename(inThePocket, stick());
    play("choose 1", "choose 4", "expect Construction stage: Inner lining", "key Esc", "key Esc");
    expectNothingLostAndWorkToGoOn();
}

} // namespace
} // namespace QDX::Testing
