// Locating points on a profile and comparing profiles by area, each beside GEOS doing the same job.

#include "benchmarks/calculations/Geos.h"
#include "calculations/profile/MeasuredProfileCalculator.h"
#include "calculations/profile/ThProfileCalculator.h"
#include "tests/support/Outline.h"
#include "tests/support/ProfilePoints.h"

#include <benchmark/benchmark.h>

#include <random>

namespace QDX::Calculations
{
namespace
{

constexpr unsigned kScanPoints = 200;
constexpr double kChordLength = 0.01;

/// Two walls, the roof and the invert, each an arc.
std::shared_ptr<const ThProfileDefinition> horseshoe()
{
    return Testing::Outline{{{{-4.2, -1.5}, {-4.8, 3.4}, 9.0},
                             {{-4.8, 3.4}, {4.8, 3.4}, 5.0},
                             {{4.8, 3.4}, {4.2, -1.5}, 9.0},
                             {{4.2, -1.5}, {-4.2, -1.5}, 12.0}}}
        .definition();
}

/// Blasted rock: from 10 cm tight to 30 cm over.
std::vector<Point2D> scan()
{
    const ThProfileCalculator design(horseshoe());
    std::mt19937 random(1);
    std::uniform_real_distribution<double> overbreak(-0.1, 0.3);
    std::vector<Point2D> points = design.pointsOnProfileByFixedNumber(kScanPoints, nullptr);
    for (Point2D& point : points)
        point = design.applyRadialOffset(point, overbreak(random));
    return points;
}

void profilePoint(benchmark::State& state)
{
    const ThProfileCalculator calculator(horseshoe());
    const std::vector<Point2D> points = scan();
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(calculator.calculateProfilePoint(points[next++ % kScanPoints]));
}
BENCHMARK(profilePoint);

void profilePointByGeos(benchmark::State& state)
{
    Testing::Geos geos;
    const GEOSPreparedGeometry* outline =
        GEOSPrepare(geos.outline(ThProfileCalculator(horseshoe()).pointsOnProfileByInterval(kChordLength, true)));
    std::vector<const GEOSGeometry*> points;
    for (const Point2D& point : scan())
        points.push_back(geos.point(point));

    std::size_t next = 0;
    double distance = 0.0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(GEOSPreparedDistance(outline, points[next++ % kScanPoints], &distance));
    GEOSPreparedGeom_destroy(outline);
}
BENCHMARK(profilePointByGeos);

/// The applications build the profile and its calculator anew for every point they measure.
void profilePointFromScratch(benchmark::State& state)
{
    const std::vector<Point2D> points = scan();
    std::size_t next = 0;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(ThProfileCalculator(horseshoe()).calculateProfilePoint(points[next++ % kScanPoints]));
}
BENCHMARK(profilePointFromScratch);

void overProfileArea(benchmark::State& state)
{
    const MeasuredProfileCalculator calculator(horseshoe(), Testing::measured(scan()));
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(calculator.overProfileArea());
    state.counters["area"] = calculator.overProfileArea();
}
BENCHMARK(overProfileArea)->Unit(benchmark::kMicrosecond);

/// GEOS is handed both polygons ready made, the design in the very chords that we cut for each call.
void overProfileAreaByGeos(benchmark::State& state)
{
    const MeasuredProfileCalculator calculator(horseshoe(), Testing::measured(scan()));
    Testing::Geos geos;
    const GEOSGeometry* design = geos.polygon(calculator.referenceCircumferenceLines(true).front().points());
    const GEOSGeometry* rock = geos.polygon(scan());

    double area = 0.0;
    for ([[maybe_unused]] auto iteration : state)
    {
        GEOSGeometry* overbreak = GEOSDifference(rock, design);
        GEOSArea(overbreak, &area);
        GEOSGeom_destroy(overbreak);
    }
    state.counters["area"] = area;
}
BENCHMARK(overProfileAreaByGeos)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace QDX::Calculations
