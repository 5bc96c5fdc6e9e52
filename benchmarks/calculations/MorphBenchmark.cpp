/*
 * Times the morphing between two tunnel profiles, from a horseshoe and from a circle to a lay-by
 * with a niche in its wall. Both end shapes are prepared before the timed loop, so an iteration
 * pays only for constructing the morpher and asking it for one profile. A stationing that yields
 * no profile ends the run with an error.
 */
#include "calculations/morph/ThProfileMorpher.h"
#include "tests/support/Outline.h"

#include <benchmark/benchmark.h>

#include <iterator>

namespace QDX::Calculations
{
namespace
{

using Testing::Outline;

Outline profileNamed(const char* name)
{
    return Outline::named("morph_profiles.json", name);
}

Outline layByWithNiche()
{
    const Outline wall = Outline::polygon({{8.2, 0}, {8.2, 1.2}, {9.5, 1.2}, {9.5, 2.6}, {8.2, 2.6}, {8.2, 3}});
    Outline layBy = profileNamed("layby");
    // erase returns the place after the removed segment, so the wall goes in exactly where segment
    // 1 was and the order around the outline is kept.
    const auto afterWall = layBy.segments.erase(layBy.segments.begin() + 1);
    // The last segment of the wall polygon is left out, because the neighbouring segments of the
    // lay-by carry the outline on from there.
    layBy.segments.insert(afterWall, wall.segments.begin(), std::prev(wall.segments.end()));
    return layBy;
}

/// What every point measured inside a widening costs: a new morpher, and the profile at the point's stationing.
void morphProfile(benchmark::State& state, const char* startName, Outline (*makeEnd)())
{
    const auto start = profileNamed(startName).definition();
    const auto end = makeEnd().definition();
    int metre = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        // Runs through 0.5, 1.5 and so on to 19.5, then starts again at 0.5, so the stationing
        // stays between the ends 0 and 20.
        if (!ThProfileMorpher(start, end, 0, 20).getMorphedProfile(metre++ % 20 + 0.5))
        {
            state.SkipWithError("the profiles were not morphed");
            break;
        }
    }
}

// The budget is 200 microseconds.
BENCHMARK_CAPTURE(morphProfile, horseshoeToLayByWithNiche, "horseshoe", layByWithNiche)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(morphProfile, circleToLayByWithNiche, "circle2", layByWithNiche)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace QDX::Calculations
