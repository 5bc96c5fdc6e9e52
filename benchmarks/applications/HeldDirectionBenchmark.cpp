#include "applications/profilescan/model/CMeasCache.h"
#include "platform/base/Angles.h"

#include <benchmark/benchmark.h>

namespace QDXApplications
{
namespace
{

constexpr double kGon = GeoMath::ConvertAngleToRadians(1.0);

/// The check at each step of a scan started again over a stored profile, from 150 gon down through the zenith to 250
/// gon, as finely as it takes to hold so many sights: a tenth of a gon for 3,001. Each step comes a hair off a stored
/// sight, and finds it held.
void heldCheck(benchmark::State& state)
{
    const auto sights = static_cast<int>(state.range(0));
    const double step = 300.0 * kGon / (sights - 1);
    CMeasCache cache;
    for (int sight = 0; sight < sights; ++sight)
        cache.addDirection({.v = Math::WrapAngle(150.0 * kGon - sight * step),
                            .hz = 168.1891 * kGon,
                            .slopeDistance = 5.0,
                            .stepAngle = step});

    const auto within = [step](const CPointCacheMeasurement& held) { return held.heldWithin(step); };
    int sight = 0;
    int held = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const std::optional<int> found =
            cache.firstWithin(168.1891 * kGon, Math::WrapAngle(150.0 * kGon - (sight + 0.01) * step), within);
        benchmark::DoNotOptimize(found);
        held += found == sight ? 1 : 0;
        sight = (sight + 1) % sights;
    }
    if (held != state.iterations())
        state.SkipWithError("a step did not find the sight it came to");
    state.SetComplexityN(sights);
}
BENCHMARK(heldCheck)->Arg(300)->Arg(3000)->Arg(30000)->Complexity();

} // namespace
} // namespace QDXApplications
