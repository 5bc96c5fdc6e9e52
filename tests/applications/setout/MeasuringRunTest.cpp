/*
 * Follows a measuring run from its start to its end: what it shows and logs, when it steps to the
 * next point, and how it stops or fails. SetUp leaves the job form open, and a test then plays
 * keys and waits and compares the screen, the log, the laser and the simulator's readings.
 * Failures are brought about from outside, by a distance that fails, a log path that cannot be
 * written or a stored setting. Runs on rock turn the telescope and log by themselves, while those
 * to a prism leave both to the user.
 */
#include "applications/framework/CMainModel.h"
#include "applications/setout/CSetoutModel.h"
#include "platform/instrument/MeasConfig.h"
#include "tests/applications/setout/SetoutTest.h"

#include <algorithm>

namespace QDX::Testing
{
namespace
{

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class MeasuringRun : public SetoutTest
{
protected:
    // This and kPrism are lines for the settings page, so they belong in the second argument of
    // startJob. In the design, the same field 1 would choose the kind of job.
    static constexpr const char* kAutomatic = "set 6 1";
    static constexpr const char* kPrism = "set 1 0";

    void SetUp() override { begin(); }

    // Enters the wall point, stationing 1318 and vertical offset 1, with a stationing interval of
    // 1 m, so F5 leads to 1319 and F4 to 1317.
    void startSeries(const Lines& settings = {})
    {
        playAll(kWallPoint);
        startJob({"set 15 1"}, settings);
    }

    // Returns a reference into the simulator's site, so assigning to it moves the prism. The id
    // must exist there, as the result of the search is dereferenced at once.
    SDI::CoordinateC& prism(const StringC& id)
    {
        return std::ranges::find(simulator().site().prisms, id, &Host::Prism::id)->coordinate;
    }

    void raise(const StringC& id, double metres)
    {
        const SDI::CoordinateC was = prism(id);
        prism(id) = {was.GetEast(), was.GetNorth(), was.GetHeight() + metres};
    }
};

TEST_F(MeasuringRun, ShowsAndLogsThePointInAxisAndGridTerms)
{
    startJob(kWallPoint);
    // Three tabs lead through the pages and back to the first, where the deviations are read
    // below.
    for (int page = 0; page < 3; ++page)
    {
        EXPECT_THAT(field(2), IsEmpty());
        play("key Tab");
    }

    // One distance only: it neither turns the telescope nor logs.
    play(kRightWall, "key F2", "wait");
    const Calculations::AxisPoint measured = spotOnAxis();
    constexpr double kShown = 0.004;
    EXPECT_NEAR(measured.stationing, 1322.0, 0.1);
    EXPECT_NEAR(number(2), 1318.0 - measured.stationing, kShown);
    EXPECT_NEAR(number(4), 1.0 - measured.verticalOffset, kShown);
    // The job does not fix the horizontal offset, so its measured value is shown and not a
    // deviation.
    EXPECT_NEAR(number(9), measured.horizontalOffset, kShown);
    EXPECT_THAT(screen(), AllOf(HasSubstr("[0/10]"), Not(HasSubstr("Prism height"))));
    play("key Tab");
    EXPECT_NEAR(number(2), measured.stationing, kShown);
    EXPECT_NEAR(number(3), measured.horizontalOffset, kShown);
    EXPECT_NEAR(number(4), measured.verticalOffset, kShown);
    // Built from the displayed text, so the log must carry the same digits as the screen.
    const std::string axisLine =
        "Stationing: " + field(2) + "; Horizontal offset: " + field(3) + "; Vertical offset: " + field(4);
    play("key Tab");
    EXPECT_LT((Calculations::ENHPoint(number(2), number(3), number(4)) - spot()).length(), kShown);
    EXPECT_THAT(loggedPoints(), IsEmpty());

    play("key F3", "expect Point written to the log");
    EXPECT_THAT(log(),
                AllOf(HasSubstr("<AutoLogin (A)> Job started (Stationing - Vert. offset)"), HasSubstr(axisLine)));
    EXPECT_THAT(loggedPoints(), SizeIs(1));
}

TEST_F(MeasuringRun, LogsNothingBeforeAMeasurementAndOwnsUpToALogThatFails)
{
    startJob(kWallPoint);
    play("key F3", "expect Nothing to log");
    EXPECT_THAT(log(), Not(HasSubstr("Point measured")));

    const std::filesystem::path file = logFile("setout.log");
    std::filesystem::remove(file);
    // A directory in the place of the log file makes opening it for writing fail. The run must
    // still reach its point and report the failure beside the result.
    std::filesystem::create_directory(file);
    runFrom(kRightWall);
    EXPECT_THAT(screen(), AllOf(HasSubstr("Within tolerance"), HasSubstr("The log could not be written")));
}

// The first F3 logs the single distance and the second is refused. A run that sets out its point
// has logged it already, so F3 is refused there too and the total is 2.
TEST_F(MeasuringRun, LogsAMeasurementOnce)
{
    startJob(kWallPoint);
    play(kRightWall, "key F2", "wait", "key F3", "key F3", "expect already in the log");
    EXPECT_THAT(loggedPoints(), SizeIs(1));

    runFrom(kRightWall);
    play("expect Point is set out", "key F3", "expect already in the log");
    EXPECT_THAT(loggedPoints(), SizeIs(2));
}

// The points are 1318, 1319 by countdown, 1318 by F4, and then 1317, because the countdown goes on
// in the direction of the last step. That makes four log entries. F1 during a countdown ends it
// without a step.
TEST_F(MeasuringRun, StepsByItselfAfterTheCountdownInTheLastDirection)
{
    startSeries({kAutomatic, "set 7 3"});
    runFrom(kRightWall);
    for (const char* countdown : {"3s", "2s", "1s"})
    {
        EXPECT_THAT(screen(), HasSubstr(std::string("Within tolerance - ") + countdown));
        expectSpotAt(1318.0, 1.0);
        play("wait 1000");
    }
    play("wait");
    expectSpotAt(1319.0, 1.0);

    play("key F1", "wait 10000");
    EXPECT_FALSE(isRunning());
    expectSpotAt(1319.0, 1.0);

    play("key F4", "wait", "wait 3000", "wait");
    expectSpotAt(1317.0, 1.0);
    EXPECT_THAT(loggedPoints(), SizeIs(4));
}

// F1 stops the run right after the step, when the design already reads 1319 but the results still
// belong to 1318.
TEST_F(MeasuringRun, DoesNotCallTheNextPointSetOutBeforeItIsMeasured)
{
    startSeries();
    runFrom(kRightWall);
    play("expect Point is set out", "key F5", "key F1", "wait", "expect Stationing: 1319.000");
    EXPECT_THAT(screen(), AllOf(Not(HasSubstr("is set out")), Not(HasSubstr("Within tolerance"))));
}

TEST_F(MeasuringRun, BlinksAtAPointThatCannotBeReached)
{
    // Above the roof.
    startJob({"set 2 1318", "set 3 9", "set 16 -8"}, {"set 5 3"});
    // The limit of 3 replaces the 10 that startJob enters first, so the run gives up after three
    // attempts.
    play(kRightWall, "key F1", "wait 200", "expect [1/3]", "wait", "expect Still out of tolerance");
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(isLaserBlinking());
    EXPECT_THAT(log(), HasSubstr("Out of tolerance, not set out"));
    EXPECT_THAT(loggedPoints(), IsEmpty());

    // Whichever phase the blinking is in, the next measurement has a steady laser.
    play("wait 200");
    // Makes sure that the laser is in its dark phase, as otherwise a steady laser afterwards would
    // prove little.
    ASSERT_FALSE(instrument().IsLaserPointerActive());
    // Since this distance fails, the steady laser cannot be the sign of a point that was reached.
    simulator().failNextDistance();
    play("key F2", "wait");
    EXPECT_TRUE(isLaserSteady());
}

// The step must be taken from the design and not from the spot: 9 - 8 = 1, which can be reached.
TEST_F(MeasuringRun, GoesOnPastAPointThatCannotBeReachedWhenAutomatic)
{
    startJob({"set 2 1318", "set 3 9", "set 16 -8"}, {kAutomatic});
    runFrom(kRightWall);
    play("expect Out of tolerance - 5s");
    EXPECT_TRUE(isLaserBlinking());
    play("wait 5000", "wait");
    expectSpotAt(1318.0, 1.0);
    EXPECT_TRUE(isLaserSteady());
}

TEST_F(MeasuringRun, TakesANegativeToleranceOfEarlierSettingsForItsAmount)
{
    // The field takes no such tolerance any more, but settings stored before may hold one.
    play("key Esc", "key Esc", "expect [3] Station setup");
    run(
        []
        {
            QDXApplications::CMainModel earlier;
            // Reading first keeps the other stored values, so that just the tolerance changes.
            earlier.readPersistentData();
            earlier.getSetoutModel()->getJobConfig().setTolerance(-0.01);
            ASSERT_TRUE(earlier.writePersistentData());
        });
    play("choose 2", "choose 3");
    playAll(kWallPoint);
    // startJob is not used here, because it would enter 0.01 in field 4 and replace the stored
    // tolerance under test.
    play("key F3", "set 5 10");
    EXPECT_EQ(field(4), "-0.010");
    play("key F1", "key F1");
    runFrom(kRightWall);
    EXPECT_THAT(screen(), HasSubstr("Within tolerance"));
    expectSpotAt(1318.0, 1.0);
}

// An interval of 0.0001 still counts as none and 0.00011 as a series, which shows in whether F5 is
// offered.
TEST_F(MeasuringRun, TakesATinyIntervalForNone)
{
    playAll(kWallPoint);
    startJob({"set 15 0.0001"});
    runFrom(kRightWall);
    EXPECT_THAT(screen(), AllOf(HasSubstr("Within tolerance"), Not(HasSubstr("F5"))));
    play("key Esc", "set 15 0.00011", "key F1", "expect F5 Next");
}

// One step leads to 1318 + 700 = 2018, where there is no axis to aim by. The series must survive
// this, so that F4 returns to 1318.
TEST_F(MeasuringRun, EndsWhenTheSeriesLeavesTheAxis)
{
    playAll(kWallPoint);
    startJob({"set 15 700"});
    play("key F5", "expect Cannot aim");
    EXPECT_FALSE(isRunning());

    play("key F4", "wait");
    EXPECT_THAT(screen(), HasSubstr("Stationing: 1318.000"));
}

TEST_F(MeasuringRun, EndsWithoutResultsOrALogEntryWhenADistanceFails)
{
    startJob(kWallPoint);
    simulator().failNextDistance(TPI::MeasError::NoTarget, 1);
    runFrom(kRightWall);
    EXPECT_FALSE(isRunning());
    EXPECT_THAT(screen(), AllOf(HasSubstr("No distance measured"), Not(HasSubstr("Message"))));
    EXPECT_THAT(field(2), IsEmpty());
    EXPECT_THAT(log(), Not(HasSubstr("Point measured")));

    play("key F1", "wait");
    expectSpotAt(1318.0, 1.0);
}

// The first run leaves a result within tolerance on the screen. If the failed distance did not
// clear it, the old message would still stand.
TEST_F(MeasuringRun, DoesNotCallAFailedDistanceWithinToleranceByEastAndNorth)
{
    startJob({"set 1 4", "set 5 2684569", "set 6 1171716"});
    runFrom(kRoof);
    play("expect Within tolerance");
    simulator().failNextDistance();
    runFrom(kRightWall);
    EXPECT_THAT(screen(), Not(HasSubstr("Within tolerance")));
}

// F1 ends the run but stays on the page, so the second pass can start again; Esc then leaves it.
// The measuring configuration and the laser are therefore compared after Esc, and F1 on the job
// form opens the page for the next moment.
TEST_F(MeasuringRun, StopsAtAnyMomentAndGivesTheInstrumentBack)
{
    TPI::MeasConfigC before;
    ASSERT_TRUE(before.Get());
    startSeries({kAutomatic});

    // While measuring, while turning, and in the countdown.
    for (const char* moment : {"wait 100", "wait 250", "wait"})
    {
        for (const char* key : {"key F1", "key Esc"})
        {
            play(kRightWall, "key F1", moment, key);
            const double hz = simulator().GetReading().hz;
            play("wait 10000");
            // Exact equality over ten seconds shows that neither a turn nor a step of the series
            // went on after the key.
            EXPECT_EQ(simulator().GetReading().hz, hz) << moment << key;
            EXPECT_FALSE(isRunning());
        }
        TPI::MeasConfigC after;
        EXPECT_TRUE(after.Get() && after == before);
        EXPECT_FALSE(instrument().IsLaserPointerActive());
        play("expect Setting-out job", "key F1");
    }
}

// The height counts at the foot of the pole, 1.2 m below the prism. Lowering the prism by 0.1 m
// raises the deviation by as much, so 621.5 - foot becomes 621.6 - foot. Tracking logs nothing
// until F3.
TEST_F(MeasuringRun, FollowsThePrismUntilStopped)
{
    startJob({"set 1 1", "set 2 1330", "set 7 621.5"}, {kPrism, "set 3 1.2"});
    EXPECT_EQ(field(1), "1.200");
    const double foot = prism("CP24").GetHeight() - 1.2;

    play("aim CP24", "key F1", "wait 1000");
    EXPECT_NEAR(number(7), 621.5 - foot, 0.003);
    raise("CP24", -0.1);
    play("wait 1000");
    EXPECT_NEAR(number(7), 621.6 - foot, 0.003);
    EXPECT_TRUE(isRunning());

    play("key F1", "wait 1");
    EXPECT_FALSE(instrument().IsBusy());
    EXPECT_THAT(loggedPoints(), IsEmpty());
    play("key F3");
    ASSERT_THAT(loggedPoints(), SizeIs(1));
    EXPECT_NEAR(loggedPoints()[0].height, foot - 0.1, 0.003);
    EXPECT_THAT(log(), AllOf(HasSubstr("; Horizontal offset: "), HasSubstr("P-Hi: 1.200")));
}

// The prism does not move, so stepping the design from 1318 to 1319 must raise the deviation by
// exactly the interval of 1 m.
TEST_F(MeasuringRun, MeasuresThePrismOnceAndStepsWithoutTurning)
{
    startSeries({kPrism});
    play("aim CP24", "key F2", "wait 1000");
    EXPECT_FALSE(instrument().IsBusy());
    const double deviation = number(2);

    play("key F5", "expect Stationing: 1319.000");
    EXPECT_FALSE(isRunning());
    play("key F2", "wait 1000");
    EXPECT_NEAR(number(2), deviation + 1.0, 0.003);
}

} // namespace
} // namespace QDX::Testing
