/*
 * Compares an empty job with a large one in two tasks: opening it to find the highest position
 * number, and storing one more point. Each run works on its own copy of the filled job.
 */
#include "benchmarks/data/FilledJobs.h"

#include <benchmark/benchmark.h>

namespace QDXApplicationsData
{
namespace
{

void OpenJobAndFindPositionNumber(benchmark::State& state)
{
    const FilledJobs folder(state.range());
    for ([[maybe_unused]] auto iteration : state)
    {
        const ABL::DatabaseManagerC jobs(folder.path(), {});
        benchmark::DoNotOptimize(JobDbAccess().findHighestPosNumber());
    }
}
BENCHMARK(OpenJobAndFindPositionNumber)->Arg(0)->Arg(kLargeJob)->Unit(benchmark::kMicrosecond);

void StorePointWithRecords(benchmark::State& state)
{
    // Goes on where the filling stopped, so the new points get names not yet in the job.
    int count = state.range();
    const FilledJobs folder(count);
    const ABL::DatabaseManagerC jobs(folder.path(), {});
    JobDbAccess access;
    for ([[maybe_unused]] auto iteration : state)
        storePoint(access, count++);
}
// The fixed number of iterations makes both jobs grow by the same 2000 points, whatever the speed.
BENCHMARK(StorePointWithRecords)->Arg(0)->Arg(kLargeJob)->Iterations(2000)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace QDXApplicationsData
