#include "applications/profilescan/model/CMeasCache.h"
#include "platform/base/Angles.h"

#include <benchmark/benchmark.h>

namespace QDXApplications
{
namespace
{

constexpr double kGon = GeoMath::ConvertAngleToRadians(1.0);

/// A profile from 150 gon down through the zenith to 250 gon, as finely as it takes to hold so many sights: a tenth of
/// a gon for 3,001. It stands at this Hz.
void storeAProfile(CMeasCache& cache, double hz, int sights, double step)
{
    for (int sight = 0; sight < sights; ++sight)
        cache.addDirection(
            {.v = Math::WrapAngle(150.0 * kGon - sight * step), .hz = hz, .slopeDistance = 5.0, .stepAngle = step});
}

double stepFor(int sights)
{
    return 300.0 * kGon / (sights - 1);
}

/// The check at each step of a scan started again over a stored profile. Each step comes a hair off a stored sight,
/// and finds it held. The profile stands at this Hz, in gon: on a quarter of the circle one component of every sight
/// is the same.
void heldCheck(benchmark::State& state, double hzGon)
{
    const double hz = hzGon * kGon;
    const auto sights = static_cast<int>(state.range(0));
    const double step = stepFor(sights);
    CMeasCache cache;
    storeAProfile(cache, hz, sights, step);

    const auto within = [step](const CPointCacheMeasurement& held) { return held.heldWithin(step); };
    int sight = 0;
    int held = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const std::optional<int> found =
            cache.firstWithin(hz, Math::WrapAngle(150.0 * kGon - (sight + 0.01) * step), within);
        benchmark::DoNotOptimize(found);
        held += found == sight ? 1 : 0;
        sight = (sight + 1) % sights;
    }
    if (held != state.iterations())
        state.SkipWithError("a step did not find the sight it came to");
    state.SetComplexityN(sights);
}
BENCHMARK_CAPTURE(heldCheck, acrossTheSampleTunnel, 168.1891)->Arg(300)->Arg(3000)->Arg(30000)->Complexity();
BENCHMARK_CAPTURE(heldCheck, onAQuarter, 100.0)->Arg(300)->Arg(3000)->Arg(30000)->Complexity();

/// Every stored direction taken back to the one measured and filed again, as each series of parallels starts; per
/// direction.
void fileEveryDirectionAgain(benchmark::State& state)
{
    const auto sights = static_cast<int>(state.range(0));
    CMeasCache cache;
    storeAProfile(cache, 168.1891 * kGon, sights, stepFor(sights));
    for ([[maybe_unused]] auto iteration : state)
        cache.resetDirections();
    state.SetItemsProcessed(state.iterations() * sights);
}
BENCHMARK(fileEveryDirectionAgain)->Arg(300)->Arg(3000)->Arg(30000);

} // namespace
} // namespace QDXApplications
