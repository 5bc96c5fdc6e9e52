/*
 * Times the simulator in a quiet tunnel: a reflectorless distance, a prism search with its
 * distance, and the reading of a site from its folder. The first also checks accuracy, comparing
 * each measured distance with the known one and reporting the largest difference.
 */
#include "tests/support/TrueSights.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace QDX::Testing
{
namespace
{

/// One distance of the true scan, which must take less than a millisecond.
void ReflectorlessDistance(benchmark::State& state)
{
    Host::Simulator simulator(quietTunnel());
    const std::vector<TrueSight> sights = trueSights();
    std::size_t count = 0;
    double worst = 0.0;
    for ([[maybe_unused]] auto iteration : state)
    {
        // Wraps around after the last sight, so the number of iterations need not match the number
        // of sights.
        const TrueSight& sight = sights[count++ % sights.size()];
        simulator.TurnTo(sight.reading);
        // std::get throws if the simulator returns something other than a distance, which stops
        // the benchmark instead of timing failures.
        const double distance = std::get<double>(simulator.MeasureDistance(TPI::EdmType::Reflectorless));
        worst = std::max(worst, std::abs(distance - sight.distance));
    }
    // Metres to millimetres: a worst difference of 0.002 is shown as 2.
    state.counters["worst_mm"] = worst * 1000.0;
}
BENCHMARK(ReflectorlessDistance)->Unit(benchmark::kMicrosecond);

void PrismSearchAndDistance(benchmark::State& state)
{
    Host::Simulator simulator(quietTunnel());
    for ([[maybe_unused]] auto iteration : state)
    {
        // Turning is timed together with measuring, and each iteration starts from where the last
        // one ended.
        simulator.TurnToNextPrism();
        benchmark::DoNotOptimize(simulator.MeasureDistance(TPI::EdmType::Prism));
    }
}
BENCHMARK(PrismSearchAndDistance)->Unit(benchmark::kMicrosecond);

void ReadSite(benchmark::State& state)
{
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(Host::readSite(exampleFile("sites/tunnel")));
}
BENCHMARK(ReadSite)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDX::Testing
