/*
 * Plays setting-out jobs on the simulated instrument and checks where the laser spot ends up. A
 * table of jobs feeds two parameterised tests, one that iterates and steps through a series and
 * one that takes a single distance. The spot is worked out from the simulator's sight and rock,
 * which gives the screen and the log something separate to be compared with. The tilted section
 * and the vertical shaft are tested apart from the table, because stationing and offsets mean
 * something else there.
 */
#include "tests/applications/setout/SetoutTest.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace QDX::Testing
{
namespace
{

using Calculations::AxisPoint;
using Calculations::ENHPoint;
using testing::HasSubstr;
using testing::Not;

/// The two values that a job holds fast.
using Fixed = std::array<double, 2>;

// One row of the table. The two arrays of fixed values and the result of fixedValuesOf share one
// order, since they are compared index by index.
struct Job
{
    // Becomes the last part of the test name, so it must be unique and hold just letters, digits
    // and underscores.
    const char* name;
    std::vector<std::string> design;
    // Empty for a job without a series; next and nextDesignText are then not read.
    std::vector<std::string> intervals;
    const char* firstAim;
    Fixed (*fixedValuesOf)(const ENHPoint&, const AxisPoint&);
    Fixed first;
    Fixed next;
    const char* nextDesignText;
    /// Those of the two fixed values.
    std::vector<int> deviationFields;
};

/// From the line that "Line" enters: 3 m east and 2 m north for each step, and level.
Fixed lineOffsets(const ENHPoint& point, const AxisPoint& /*onAxis*/)
{
    // The cross product with the direction (3, 2), divided by its length, is positive to the
    // right: a point 3 m east of the start gives 6 / 3.606 = 1.664.
    return {(2.0 * (point.east - 2684573.0) - 3.0 * (point.north - 1171713.0)) / std::hypot(3.0, 2.0),
            point.height - 624.0};
}

class JobTypes : public SetoutTest, public testing::WithParamInterface<Job>
{
protected:
    void expectSetOut(const Fixed& design, std::size_t pointsInLog)
    {
        EXPECT_THAT(screen(), HasSubstr("Within tolerance"));
        EXPECT_FALSE(isRunning());
        const Fixed found = GetParam().fixedValuesOf(spot(), spotOnAxis());
        EXPECT_THAT(found, testing::Pointwise(testing::DoubleNear(kTolerance), design));
        for (std::size_t value = 0; value < found.size(); ++value)
            m_worstMiss = std::max(m_worstMiss, std::abs(found[value] - design[value]));
        // The same key is recorded again after each point and the last value stays, which is the
        // largest miss of the whole test.
        RecordProperty("WorstMicrometres", static_cast<int>(m_worstMiss * 1e6));
        // Returns on a wrong count, so that back() below is not called on an empty list.
        ASSERT_EQ(loggedPoints().size(), pointsInLog);
        EXPECT_LT((loggedPoints().back() - spot()).length(), 0.005);
    }

private:
    double m_worstMiss = 0.0;
};

// A step with F5 or F4 turns and measures without another F1, and a point that is reached logs
// itself, hence the counts 1, 2 and 3.
TEST_P(JobTypes, IterateToTheDesignPointAndStepAlongTheirSeries)
{
    const Job& job = GetParam();
    begin();
    playAll(job.design);
    startJob(job.intervals);
    EXPECT_THAT(screen(), HasSubstr("Not measured yet"));

    runFrom(job.firstAim);
    expectSetOut(job.first, 1);
    EXPECT_TRUE(isLaserSteady());

    if (job.intervals.empty())
    {
        EXPECT_THAT(screen(), Not(HasSubstr("F5")));
        return;
    }
    play("key F5", "wait");
    EXPECT_THAT(screen(), HasSubstr(job.nextDesignText));
    expectSetOut(job.next, 2);
    play("key F4", "wait");
    expectSetOut(job.first, 3);
}

// F2 measures without turning, so the spot stays where it was aimed. The deviation is design minus
// measured: with a design of 1318 and the spot at 1322, the field must show -4.
TEST_P(JobTypes, ShowHowFarItIsFromTheSpotToTheDesignPoint)
{
    const Job& job = GetParam();
    begin();
    startJob(job.design);
    play(job.firstAim, "key F2", "wait");

    const Fixed measured = job.fixedValuesOf(spot(), spotOnAxis());
    for (std::size_t value = 0; value < job.deviationFields.size(); ++value)
    {
        const double deviation = job.first[value] - measured[value];
        // With a deviation this large, a swapped sign misses by more than twice the tolerance,
        // while the check below allows half of it.
        ASSERT_GT(std::abs(deviation), kTolerance) << "too small to tell its sign";
        EXPECT_NEAR(number(job.deviationFields[value]), deviation, kTolerance / 2.0);
    }
    EXPECT_THAT(screen(), Not(HasSubstr("Within tolerance")));
}

// The job form and the measuring page number the offsets differently: the vertical offset is field
// 3 in the design but 4 among the deviations, and the horizontal offset is 4 and then 3. The next
// values are the first plus the intervals, such as 1318 + 2 = 1320 and 1.0 + 0.25 = 1.25.
INSTANTIATE_TEST_SUITE_P(
    Setout, JobTypes,
    testing::Values(Job{"StationingAndVerticalOffset",
                        {"set 1 0", "set 2 1318", "set 3 1.0"},
                        {"set 15 2", "set 16 0.25"},
                        "aim 168 95",
                        [](const ENHPoint&, const AxisPoint& p) {
                            return Fixed{p.stationing, p.verticalOffset};
                        },
                        {1318.0, 1.0},
                        {1320.0, 1.25},
                        "Stationing: 1320.000 / Vertical offset: 1.250",
                        {2, 4}},
                    // The vertical offset of an earlier job, far from this height, must not draw the point aside.
                    Job{"StationingAndHeight",
                        {"set 3 -8", "set 1 1", "set 2 1316", "set 7 623"},
                        {"set 15 -1", "set 18 -0.5"},
                        "aim 168 95",
                        [](const ENHPoint& grid, const AxisPoint& p) {
                            return Fixed{p.stationing, grid.height};
                        },
                        {1316.0, 623.0},
                        {1315.0, 622.5},
                        "Stationing: 1315.000 / Height: 622.500",
                        {2, 7}},
                    Job{"StationingAndHorizontalOffset",
                        {"set 1 2", "set 2 1325", "set 4 -1.5"},
                        {"set 15 1", "set 17 0.5"},
                        "aim 168 10",
                        [](const ENHPoint&, const AxisPoint& p) {
                            return Fixed{p.stationing, p.horizontalOffset};
                        },
                        {1325.0, -1.5},
                        {1326.0, -1.0},
                        "Stationing: 1326.000 / Horizontal offset: -1.000",
                        {2, 3}},
                    Job{"BothOffsets",
                        {"set 1 3", "set 4 2", "set 3 3"},
                        {"set 17 -1", "set 16 0.5"},
                        "aim 71 97",
                        [](const ENHPoint&, const AxisPoint& p) {
                            return Fixed{p.horizontalOffset, p.verticalOffset};
                        },
                        {2.0, 3.0},
                        {1.0, 3.5},
                        "Horizontal offset: 1.000 / Vertical offset: 3.500",
                        {3, 4}},
                    Job{"EastAndNorth",
                        {"set 1 4", "set 5 2684569", "set 6 1171716"},
                        {},
                        "aim 168 10",
                        [](const ENHPoint& grid, const AxisPoint&) {
                            return Fixed{grid.east, grid.north};
                        },
                        {2684569.0, 1171716.0},
                        {},
                        "",
                        {5, 6}},
                    Job{"Line",
                        {"set 1 5", "set 5 2684573", "set 6 1171713", "set 7 624", "set 8 2684576", "set 9 1171715",
                         "set 10 624", "set 11 0.5", "set 12 1"},
                        {"set 13 0.75", "set 14 -0.25"},
                        "aim 71 97",
                        lineOffsets,
                        {0.5, 1.0},
                        {1.25, 0.75},
                        "Right of the line: 1.250 / Above the line: 0.750",
                        {}}),
    [](const testing::TestParamInfo<Job>& job) { return job.param.name; });

using TiltedStage = SetoutTest;

// The stage is chosen between loading the project and opening the measurement, so begin() cannot
// be used. A spot 5 m above the axis must lie 0.15 m back from the design stationing, whereas a
// job by height keeps its stationing exactly.
TEST_F(TiltedStage, LeansTheSectionBackExceptForAJobByHeight)
{
    setUpStation();
    loadProject();
    play("choose 4", "key F5", "select Inner lining", "key F1", "key F1", "key F1", "choose 3");

    // In the roof, 3 % of the height above the axis.
    startJob({"set 1 2", "set 2 1325", "set 4 0"});
    runFrom(kRoof);
    EXPECT_NEAR(spotOnAxis().stationing, 1325.0 - 0.03 * spotOnAxis().verticalOffset, kTolerance);

    play("key Esc");
    startJob({"set 1 1", "set 2 1320", "set 7 623.5"});
    runFrom(kRightWall);
    EXPECT_NEAR(spotOnAxis().stationing, 1320.0, kTolerance);
    EXPECT_NEAR(spot().height, 623.5, kTolerance);
}

using Shaft = SetoutTest;

// Stationing is depth below the collar: 43 plus one step of 1 gives 44, so the spot must be at
// height 760 - 44 = 716. A vertical offset of 1 lies 1 m to the north.
TEST_F(Shaft, CountsDownFromItsCollarWithOffsetsToTheEastAndNorth)
{
    const ENHPoint collar(2684975.5, 1171890.25, 760.0);
    const char* const wall = "aim 100 100";
    const char* const bottom = "aim 0 190";
    useSite("shaft");
    setUpStation();
    loadProject("Shaft");
    play("choose 3");

    startJob({"set 1 0", "set 2 43", "set 3 1", "set 15 1"});
    runFrom(wall);
    play("key F5", "wait", "expect Within tolerance", "key Esc");
    EXPECT_NEAR(spot().height, collar.height - 44.0, kTolerance);
    EXPECT_NEAR(spot().north, collar.north + 1.0, kTolerance);

    // Offsets from the shaft axis and from a plumb line through the same east and north describe
    // one place, so both designs must end 1 m west and 2 m north of the collar.
    const Lines fromTheAxis{"set 1 3", "set 4 -1", "set 3 2"};
    const Lines fromAPlumbLine{"set 1 5",    "set 5 2684975.5", "set 6 1171890.25",
                               "set 7 760",  "set 8 2684975.5", "set 9 1171890.25",
                               "set 10 700", "set 11 -1",       "set 12 2"};
    for (const Lines& design : {fromTheAxis, fromAPlumbLine})
    {
        startJob(design);
        runFrom(bottom);
        play("expect Within tolerance", "key Esc");
        EXPECT_NEAR(spot().east, collar.east - 1.0, kTolerance);
        EXPECT_NEAR(spot().north, collar.north + 2.0, kTolerance);
    }
}

} // namespace
} // namespace QDX::Testing
