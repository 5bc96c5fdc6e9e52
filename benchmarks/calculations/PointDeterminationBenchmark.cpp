#include "tests/support/ControlNetwork.h"

#include <benchmark/benchmark.h>

namespace QDX::Calculations
{
namespace
{

/// What the surveyor waits for: 500 control points are handed over and searched, from a new station each time.
void identifyTargets(benchmark::State& state, bool (PointDetermination::*determine)())
{
    Testing::ControlNetwork network;
    for ([[maybe_unused]] auto iteration : state)
    {
        const auto setup = network.setUp(state.range(0), state.range(1));
        PointDetermination determination = network.determinationFor(setup.targets);
        if (!(determination.*determine)())
        {
            state.SkipWithError("the targets were not identified");
            break;
        }
    }
}

// The budget is 50 ms.
BENCHMARK_CAPTURE(identifyTargets, strict, &PointDetermination::determineMeasuredPointsStrict)
    ->ArgNames({"known", "strangers"})
    ->Args({4, 0})
    ->Args({8, 0})
    ->Unit(benchmark::kMillisecond);

// The budget is one second.
BENCHMARK_CAPTURE(identifyTargets, robust, &PointDetermination::determineMeasuredPointsRobust)
    ->ArgNames({"known", "strangers"})
    ->Args({5, 3})
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDX::Calculations
