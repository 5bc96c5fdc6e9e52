// Finding the stationing of a point on a long alignment, beside GEOS doing the same on its chords.

#include "benchmarks/calculations/AllocationCount.h"
#include "benchmarks/calculations/Geos.h"
#include "tests/support/AxisBuilder.h"

#include <benchmark/benchmark.h>

#include <random>

namespace QDX::Calculations
{
namespace
{

// 25 bends of four elements, each 100 m long, end exactly at kMetres.
constexpr int kBends = 25;
constexpr double kElementLength = 100.0;
constexpr int kMetres = 10000;
constexpr std::size_t kPoints = 4096;

/// 100 elements over 10 km, on a rolling gradient with transverse slope.
AxisCalculator line()
{
    Testing::AxisBuilder design(2683000.0, 1251000.0, 0.6);
    design.kink(0.0, 400.0).kink(kMetres, 400.0);
    for (int bend = 0; bend < kBends; ++bend)
    {
        const double side = bend % 2 == 0 ? 1.0 : -1.0;
        // The bends turn to alternate sides and grow wider: 400 m for bend 0, -420 m for bend 1,
        // 880 m for bend 24.
        const double radius = side * (400.0 + 20.0 * bend);
        const double start = 4 * bend * kElementLength;
        design.straight(kElementLength).element(0.0, radius, kElementLength);
        design.arc(radius, kElementLength).element(radius, 0.0, kElementLength);
        // The heights alternate between 403 and 397 m every 400 m, so the gradient is 1.5 % up and
        // down by turns.
        design.axis()->addVeralPointArc(start + 2 * kElementLength, 400.0 + 3.0 * side, 5000.0);
        // Each segment ends at the slope where the next begins, since the side changes sign: bend
        // 0 runs from -2.5 to 2.5, bend 1 back again.
        design.axis()->addTransSlopeSegmentLinear(start, start + 4 * kElementLength, -2.5 * side, 2.5 * side);
    }
    return design.calculator();
}

std::vector<ENHPoint> pointsNear(const AxisCalculator& axis)
{
    // The fixed seed gives each benchmark the same points.
    std::mt19937 random(1);
    std::uniform_real_distribution<double> stationing(0.0, kMetres);
    // At most 8 m aside, far less than the smallest radius of 400 m, so that a point has one clear
    // foot on the axis nearby.
    std::uniform_real_distribution<double> offset(-8.0, 8.0);
    std::vector<ENHPoint> points(kPoints);
    for (ENHPoint& point : points)
        axis.axisPointToEnhPointVertical({stationing(random), offset(random), offset(random)}, point);
    return points;
}

void gridToAxis(benchmark::State& state, bool (AxisCalculator::*convert)(const ENHPoint&, AxisPoint&) const)
{
    const AxisCalculator axis = line();
    const std::vector<ENHPoint> points = pointsNear(axis);
    std::size_t next = 0;
    AxisPoint result;
    // Read after the setup, so that only the loop's allocations count. The counter is their total,
    // not a number per iteration.
    const std::size_t allocationsBefore = Testing::allocationCount();
    for ([[maybe_unused]] auto iteration : state)
    {
        if (!(axis.*convert)(points[next++ % kPoints], result))
            state.SkipWithError("a point did not convert");
    }
    const std::size_t allocations = Testing::allocationCount() - allocationsBefore;
    state.counters["allocations"] = allocations;
}
BENCHMARK_CAPTURE(gridToAxis, vertical, &AxisCalculator::enhPointToAxisPointVertical);
BENCHMARK_CAPTURE(gridToAxis, perpendicular, &AxisCalculator::enhPointToAxisPointPerpendicular);

void gridToAxisByGeos(benchmark::State& state)
{
    const AxisCalculator axis = line();
    std::vector<Point2D> chordEnds;
    // This makes 10,000 chords of about 1 m. On the tightest arc, of 400 m radius, a chord strays
    // only about 0.3 mm from the axis.
    for (int stationing = 0; stationing <= kMetres; ++stationing)
    {
        ENHPoint point;
        axis.axisPointToEnhPointVertical({static_cast<double>(stationing), 0.0, 0.0}, point);
        chordEnds.emplace_back(point.east, point.north);
    }

    Testing::Geos geos;
    const GEOSGeometry* chords = geos.line(chordEnds);
    std::vector<const GEOSGeometry*> points;
    for (const ENHPoint& point : pointsNear(axis))
        points.push_back(geos.point({point.east, point.north}));

    std::size_t next = 0;
    // GEOSProject gives just the distance along the chords in plan, whereas gridToAxis also
    // obtains the offsets.
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(GEOSProject(chords, points[next++ % kPoints]));
}
BENCHMARK(gridToAxisByGeos);

} // namespace
} // namespace QDX::Calculations
