/*
 * Breaks the setup off at many moments, by Esc, by F6 or by closing the window, and checks that
 * nothing of it stays behind. Scripted keys bring the program to the moment in question, then the
 * instrument, the stored points, the log or the screen is read back.
 */
#include "tests/applications/setup/SetupTest.h"

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace QDX::Testing
{
namespace
{

using LeavingTheSetup = SetupTest;

TEST_F(LeavingTheSetup, EscOnEveryPageLeavesNothingBehind)
{
    // Without a "wait", Esc comes while the instrument is at work.
    const std::vector<std::string> way{"expect To search", "key F1", "wait 1500", "wait",
                                       "key F1",           "key F1", "wait",      "key F1"};
    // Each round goes one entry further along the way, from the first alone to all eight, so Esc
    // falls once behind every entry.
    for (std::size_t steps = 1; steps <= way.size(); ++steps)
    {
        begin(kAutomatic);
        for (std::size_t step = 0; step < steps; ++step)
            play(way[step]);
        SCOPED_TRACE(screen());

        play("key Esc");
        EXPECT_FALSE(instrument().IsBusy());
        // Targets of the abandoned run would show up here, in a count other than 0 / 4.
        play("choose 1", "set 1 0", "key F1", "choose 2", "wait", "expect 0 / 4", "key Esc");
        leaveAndExpectNothingChanged();
    }
    EXPECT_THAT(storedPoints(), IsEmpty());
}

TEST_F(LeavingTheSetup, EscWhileMeasuringGivesUpThatTargetAlone)
{
    begin(kTwoFaces);
    measure({"CP22"});

    play("aim CP21", "key F1", "expect Measuring the target", "key Esc", "wait", "expect 1 / 4");

    const SDI::Face firstFace = instrument().GetMeasData().GetFace();
    play("key F1");
    // Polls in short waits, so that Esc comes just after the change of face, in the middle of a
    // measurement in two faces.
    while (instrument().GetMeasData().GetFace() == firstFace)
        play("wait 10");
    play("key Esc", "wait", "expect 1 / 4");

    measure({"CP23", "CP24", "CP25"});
    calculateAndSet();
    EXPECT_THAT(log(), Not(HasSubstr("-> CP21")));
}

TEST_F(LeavingTheSetup, NoAndDiscardAskFirst)
{
    for (int page = 0; page < 3; ++page)
    {
        begin();
        measure(kFourPrisms);
        for (int step = 0; step <= page; ++step)
            play("key F1", "wait");

        // The message number follows the page: 6859, 6860, 6861.
        const std::string question = "expect Message " + std::to_string(6859 + page) + ": Discard";
        const std::string before = screen();
        // The question is turned down twice, by F6 and by Esc, and the page must look as before.
        play("key F6", question, "key F6", "key F6", "key Esc");
        EXPECT_EQ(screen(), before);

        play("key F6", "key F1");
        leaveAndExpectNothingChanged();
    }
}

TEST_F(LeavingTheSetup, TheWindowMayBeClosedAtAnyMoment)
{
    begin(kAutomatic);
    play("key F1", "wait 1500");
    restart();

    simulator().failNextDistance();
    play("choose 3", "choose 2", "key F1", "wait", "expect could not be measured");
    restart();

    play("choose 3");
    leaveAndExpectNothingChanged();
}

} // namespace
} // namespace QDX::Testing
