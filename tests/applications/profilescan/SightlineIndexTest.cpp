#include "applications/profilescan/model/SightlineIndex.h"

#include "applications/profilescan/model/CMeasCache.h"
#include "platform/base/Angles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <type_traits>
#include <utility>

namespace QDXApplications
{

namespace
{

using QDX::Calculations::ENHPoint;
using Sights = std::vector<CPointCacheMeasurement>;

constexpr double kGon = GeoMath::ConvertAngleToRadians(1.0);
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// The scan that asks: its step by angle, or by a spacing on the rock, and how far the step onto its end lets a held
/// sight be.
struct Scan
{
    double stepGon = 0.0;
    double spacing = 0.0;
    double farthest = kNoLimit;

    double stepAngleAt(double slopeDistance) const { return spacing > 0.0 ? spacing / slopeDistance : stepGon * kGon; }
    double within(const CPointCacheMeasurement& held) const
    {
        return std::min(held.heldWithin(stepAngleAt(held.slopeDistance)), farthest);
    }
};

const std::vector<Scan> kScans{
    {.stepGon = 5.0},   {.stepGon = 0.1},  {.stepGon = 0.001}, {.stepGon = 2.5, .farthest = 0.3 * kGon},
    {.stepGon = 100.0}, {.spacing = 0.25}, {.spacing = 2.0},   {.spacing = 0.25, .farthest = 0.01 * kGon},
};

/// What the loop over every stored sight, lowest index first, finds.
std::optional<int> firstOfAPlainPass(const CMeasCache& cache, double hz, double v, const Scan& scan)
{
    const SightlineIndex::Sightline sight = SightlineIndex::sightline(hz, v);
    for (int index = 0; index < cache.count(); ++index)
    {
        const CPointCacheMeasurement& held = *cache.getDirection(index);
        if (SightlineIndex::angleBetween(sight, SightlineIndex::sightline(held.hz, held.v)) < scan.within(held))
            return index;
    }
    return std::nullopt;
}

/// A direction in east, north and height to Hz and V.
CPointCacheMeasurement towards(double east, double north, double up, double slopeDistance, double stepAngle)
{
    const double across = std::hypot(east, north);
    return {.v = std::atan2(across, up),
            .hz = Math::WrapAngle(std::atan2(east, north)),
            .slopeDistance = slopeDistance,
            .stepAngle = stepAngle};
}

/// A vertical profile from one zenith angle to another, in gon, at right angles to the Hz; a tilt leans it back.
Sights profile(double hzGon, double fromGon, double toGon, double stepGon, double tilt = 0.0)
{
    Sights sights;
    const double hz = hzGon * kGon;
    for (double gon = fromGon; gon <= toGon + 1e-9; gon += stepGon)
    {
        const double v = gon * kGon;
        // The plane holds the level line towards Hz, and the plumb line leant by the tilt across it.
        const double level = std::sin(v);
        const double leant = std::cos(v);
        sights.push_back(towards(level * std::sin(hz) + leant * std::sin(tilt) * std::cos(hz),
                                 level * std::cos(hz) - leant * std::sin(tilt) * std::sin(hz), leant * std::cos(tilt),
                                 4.0 + std::fmod(gon, 7.0), stepGon * kGon));
    }
    return sights;
}

Sights inTheOtherFace(Sights sights)
{
    for (CPointCacheMeasurement& sight : sights)
    {
        sight.hz = Math::WrapAngle(sight.hz + Math::kHalfCircle);
        sight.v = Math::kFullCircle - sight.v;
    }
    return sights;
}

Sights joined(std::initializer_list<Sights> parts)
{
    Sights all;
    for (const Sights& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct SightSet
{
    const char* what;
    Sights sights;
};

std::vector<SightSet> sightSets()
{
    std::mt19937 random(20);
    std::uniform_real_distribution<double> anywhere(-1.0, 1.0);
    std::uniform_real_distribution<double> distance(1.0, 60.0);

    Sights horizontal;
    for (double gon = 390.0; gon <= 410.0; gon += 0.5)
        // Across north, some read a turn on or back.
        horizontal.push_back({.v = 100.0 * kGon,
                              .hz = (gon < 400.0 && std::fmod(gon, 2.0) == 0.0 ? gon - 400.0 : gon) * kGon,
                              .slopeDistance = 6.0,
                              .stepAngle = 0.5 * kGon});
    Sights zenith;
    for (int sight = 0; sight < 100; ++sight)
        zenith.push_back({.v = 0.01 * kGon * (anywhere(random) + 1.0),
                          .hz = 200.0 * kGon * (anywhere(random) + 1.0),
                          .slopeDistance = 5.0,
                          .stepAngle = 0.05 * kGon});
    Sights byDistance = profile(168.1891, 150.0, 250.0, 0.4);
    for (CPointCacheMeasurement& sight : byDistance)
    {
        sight.slopeDistance = distance(random);
        sight.stepAngle = 0.25 / sight.slopeDistance;
    }
    // Single points have no step; a direction that points nowhere or reaches everywhere is held as the loop holds it.
    Sights scattered;
    const std::vector<double> steps{0.0, 0.0, 5.0 * kGon, 50.0 * kGon, 400.0 * kGon};
    for (int sight = 0; sight < 150; ++sight)
    {
        const double stepAngle = steps[sight % steps.size()];
        scattered.push_back(towards(anywhere(random), anywhere(random), anywhere(random), distance(random), stepAngle));
    }
    scattered.push_back({.v = std::nan(""), .hz = 1.0, .slopeDistance = 5.0, .stepAngle = kGon});
    scattered.push_back({.v = 1.0, .hz = 1.0, .slopeDistance = 5.0, .stepAngle = std::nan("")});
    scattered.push_back({.v = 1.0, .hz = 1.0, .slopeDistance = 5.0, .stepAngle = kNoLimit});

    return {
        {"vertical, through the zenith and round in the other face", profile(168.1891, 0.0, 399.0, 1.0)},
        {"vertical, read in the other face", inTheOtherFace(profile(168.1891, 150.0, 250.0, 0.25))},
        {"re-scans at other steps beside the first",
         joined({profile(168.1891, 150.0, 250.0, 5.0), profile(168.1891, 150.0, 250.0, 2.5),
                 profile(168.1891, 147.5, 250.0, 2.0), inTheOtherFace(profile(168.1891, 150.0, 250.0, 10.0))})},
        {"tilted", profile(30.0, 150.0, 250.0, 0.25, 0.03)},
        {"tilted steeply, across north", profile(399.0, 100.0, 300.0, 1.0, 0.5)},
        {"horizontal, across north", horizontal},
        {"near the zenith, at any Hz", zenith},
        {"by distance", byDistance},
        {"single points and coarse steps anywhere", scattered},
    };
}

using Queries = std::vector<std::pair<double, double>>;

/// Directions at and around every few stored sights, a tenth of a step and a half step off, and in the other face.
Queries queriesAround(const CMeasCache& cache)
{
    Queries queries;
    const int every = std::max(1, cache.count() / 12);
    for (int index = 0; index < cache.count(); index += every)
    {
        const CPointCacheMeasurement& sight = *cache.getDirection(index);
        const double step = std::isfinite(sight.stepAngle) && sight.stepAngle > 0.0 ? sight.stepAngle : 0.001 * kGon;
        for (const double part : {0.0, 0.02, 0.0999, 0.1001, 0.3, 0.5001, 1.0})
        {
            queries.emplace_back(sight.hz, sight.v + part * step);
            queries.emplace_back(sight.hz + part * step, sight.v);
        }
        queries.emplace_back(sight.hz + Math::kHalfCircle, -sight.v);
        queries.emplace_back(sight.hz - Math::kFullCircle, sight.v);
    }
    queries.emplace_back(0.0, 0.0);
    queries.emplace_back(std::nan(""), 1.0);
    return queries;
}

/// Each query under each scan; counts what the plain pass found and missed.
void expectTheSameAsAPlainPass(const CMeasCache& cache, const Queries& queries, const std::string& what, int& found,
                               int& missed)
{
    for (const Scan& scan : kScans)
        for (const auto& [hz, v] : queries)
        {
            const std::optional<int> expected = firstOfAPlainPass(cache, hz, v, scan);
            const std::optional<int> held =
                cache.firstWithin(hz, v, [&](const CPointCacheMeasurement& sight) { return scan.within(sight); });
            ASSERT_EQ(held, expected) << what << ": Hz " << hz / kGon << " gon, V " << v / kGon << " gon, step "
                                      << scan.stepGon << " gon or " << scan.spacing << " m";
            ++(expected ? found : missed);
        }
}

void expectTheSameAsAPlainPass(const CMeasCache& cache, const std::string& what, int& found, int& missed)
{
    expectTheSameAsAPlainPass(cache, queriesAround(cache), what, found, missed);
}

// A direction changes only through the call that files it again, so that no look-up finds it where it was.
static_assert(std::is_same_v<decltype(std::declval<CMeasCache&>().getDirection(0)), const CPointCacheMeasurement*>);

TEST(MeasCache, HoldsTheSameDirectionsAsAPassOverEveryStoredSight)
{
    const ENHPoint station(2684500, 1171700, 620);
    int found = 0;
    int missed = 0;
    for (const auto& [what, sights] : sightSets())
    {
        CMeasCache cache;
        for (const CPointCacheMeasurement& sight : sights)
            cache.addDirection(sight);
        expectTheSameAsAPlainPass(cache, what, found, missed);

        // As parallels turn the directions, some more than once, each looked for at once where it pointed and where
        // it points now; then back to those measured.
        std::mt19937 random(cache.count());
        std::uniform_real_distribution<double> turn(-0.5 * kGon, 0.5 * kGon);
        for (int index = 0; index < 3 * cache.count(); index += 5)
        {
            const int turned = index % cache.count();
            CPointCacheMeasurement direction = *cache.getDirection(turned);
            const std::pair pointed(direction.hz, direction.v);
            direction.hz += turn(random);
            direction.v += turn(random);
            direction.stepAngle *= 2.0;
            cache.setDirection(turned, direction);
            expectTheSameAsAPlainPass(cache, {pointed, {direction.hz, direction.v}}, std::string(what) + ", turning",
                                      found, missed);
        }
        cache.setDirection(-1, sights.front());
        cache.setDirection(cache.count(), sights.front());
        ASSERT_EQ(cache.count(), static_cast<int>(sights.size()));
        expectTheSameAsAPlainPass(cache, std::string(what) + ", turned", found, missed);
        cache.resetDirections();
        expectTheSameAsAPlainPass(cache, std::string(what) + ", reset", found, missed);

        // Bridged across the floor, measured on, and the bridge taken out from between.
        cache.bridgeGap(0.5, station);
        cache.addDirection(sights.front());
        expectTheSameAsAPlainPass(cache, std::string(what) + ", bridged", found, missed);
        cache.discardBridge();
        expectTheSameAsAPlainPass(cache, std::string(what) + ", bridge taken out", found, missed);

        cache.clear();
        expectTheSameAsAPlainPass(cache, std::string(what) + ", cleared", found, missed);
        cache.addDirection(sights.back());
        expectTheSameAsAPlainPass(cache, std::string(what) + ", one again", found, missed);
    }
    // Neither answer alone would pass for the other.
    EXPECT_GT(found, 2000);
    EXPECT_GT(missed, 2000);
}

} // namespace

} // namespace QDXApplications
