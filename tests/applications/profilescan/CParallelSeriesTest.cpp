/*
 * Checks at which offsets from the station a series of parallel profiles is measured, either at a
 * fixed interval or from a list of stationings in a file. Each test starts a series, in two cases
 * changes its range midway, and lets offsetsOf walk it to the end. Offsets run outward from the
 * station, the positive side before the negative one, and the station's own profile is left out.
 */
#include "applications/profilescan/measuring/CParallelSeries.h"

#include "tests/support/Files.h"

#include <gmock/gmock.h>

#include <vector>

namespace QDXApplications
{

namespace
{

using testing::DoubleNear;
using testing::Pointwise;

constexpr double kRounding = 1e-9;

// Takes a copy, so the caller's series stays where it is. The count includes the current parallel,
// hence one step fewer than the count. When a side is used up while parallels remain, the walk has
// to change sides instead of stepping on.
std::vector<double> offsetsOf(CParallelSeries series)
{
    std::vector<double> offsets{series.currentOffset()};
    for (int left = series.countParallels() - 1; left > 0; --left)
    {
        if (series.isLastParallel())
            series.startSecondSide();
        else
            series.nextParallel();
        offsets.push_back(series.currentOffset());
    }
    return offsets;
}

TEST(ParallelSeries, WorksAwayFromTheStationAtItsInterval)
{
    // The grid is counted from begin: 1.5 to -2 by 1 gives 1.5, 0.5, -0.5, -1.5 and then the end,
    // -2. A negative interval counts by its size, and a zero interval leaves just the two ends.
    const struct
    {
        double begin, end, interval;
        std::vector<double> offsets;
    } cases[] = {
        {1, 2.5, 1, {1, 2, 2.5}},
        {-3, 0, -1, {-1, -2, -3}},
        {-2, 3, 1, {1, 2, 3, -1, -2}},
        {1.5, -2, 1, {0.5, 1.5, -0.5, -1.5, -2}},
        {-1.5, 0.3, 1, {0.3, -0.5, -1.5}},
        {0, 1, 0.1, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1}},
        {-1, 1, 0.2, {0.2, 0.4, 0.6, 0.8, 1, -0.2, -0.4, -0.6, -0.8, -1}},
        {-1, 2, 0, {2, -1}},
        // A station set up a hair off the stationing from which the range was typed: its own profile stays out.
        {2.00002, -1.99998, 1, {1.00002, 2.00002, -0.99998, -1.99998}},
        {1.99998, -2.00002, 1, {0.99998, 1.99998, -1.00002, -2.00002}},
        {-1.99998, 2.00002, 1, {1.00002, 2.00002, -0.99998, -1.99998}},
        {0.0004, -3, 1, {-1, -2, -3}},
        // An end a millimetre or less beyond whole intervals adds no profile of its own; one further does.
        {1, 3.001, 1, {1, 2, 3}},
        {-1.00002, -3.00102, 1, {-1.00002, -2.00002, -3.00002}},
        {1, 3.0011, 1, {1, 2, 3, 3.0011}},
    };
    for (const auto& [begin, end, interval, offsets] : cases)
    {
        CParallelSeries series;
        series.start(begin, end, interval);
        EXPECT_THAT(offsetsOf(series), Pointwise(DoubleNear(kRounding), offsets)) << begin << " to " << end;
    }
}

TEST(ParallelSeries, KeepsItsRemainingParallelsWhenTheRangeIsGivenBackwards)
{
    CParallelSeries series;
    series.start(-5, -1, 1.0);
    series.nextParallel();
    // The series stands at -2 here, and the new grid counted from -6 by 2 meets it there, so -2,
    // -4 and -6 remain.
    series.updateRange(-6, -1, 2);
    EXPECT_THAT(offsetsOf(series), Pointwise(DoubleNear(kRounding), {-2., -4., -6.}));
}

TEST(ParallelSeries, BeginsItsSecondSideBeyondTheStationAfterTheIntervalWasShortened)
{
    CParallelSeries series;
    series.start(0.5, -0.5, 1.0);
    // The new grid is 0.5, 0.25, 0, -0.25, -0.5. The series already stands at 0.5, so it does not
    // go back for 0.25, and 0 is the station itself.
    series.updateRange(0.5, -0.5, 0.25);
    EXPECT_THAT(offsetsOf(series), Pointwise(DoubleNear(kRounding), {0.5, -0.25, -0.5}));
}

TEST(ParallelSeries, MeasuresOnlyTheListedStationingsInItsRange)
{
    // An offset is the station's 104 minus the listed stationing: 102.5 gives 1.5 and 105.5 gives
    // -1.5. Lines without a finite number are passed over, and text after a number is ignored.
    const struct
    {
        const char* file;
        double begin, end;
        std::vector<double> offsets;
    } cases[] = {
        {"100.0\r\nface\nnan\n-inf\n  +102.5 niche", 0, 5, {1.5, 4}},
        {"105.5\n108\n", 0, -5, {-1.5, -4}},
        {"105.5\n108\n110\n", 5, -5, {-1.5, -4}},
        // The station's own stationing, and one within a millimetre of another listed, give no profile of their own.
        {"90\n103\n104\n105\n", -5, 5, {1, -1}},
        {"103\n103.0005\n104.0004\n105\n", -5, 5, {0.9995, -1}},
        {"104.001\n", 0, -5, {}},
        {"103\n", -5, 5, {1}},
        {"103.5\n102\n", 1, 5, {2}},
        {"90\n120\n", -5, 5, {}},
        {"", 0, 5, {}},
    };
    for (const auto& [file, begin, end, offsets] : cases)
    {
        const QDX::Testing::TemporaryFolder folder;
        QDX::Testing::writeFile(folder.path() / "stationing_list.txt", file);
        CParallelSeries series;
        // A list with nothing in range makes start return false, and such a series must not be
        // walked.
        const bool started = series.start(begin, end, readStationingList(folder.path(), 104.0));
        EXPECT_THAT(started ? offsetsOf(series) : std::vector<double>(), Pointwise(DoubleNear(kRounding), offsets))
            << file;
    }
}

} // namespace

} // namespace QDXApplications
