/*
 * Times the way from a grid point to its distance from the design profile, by bare calculators and
 * by the project's helper. Both go through Scan, which supplies the same points and the same loop,
 * so that the figures for the constant section compare directly.
 */
#include "benchmarks/business/Spiral.h"
#include "business/project/ProjectHelper.h"
#include "calculations/axis/AxisCalculator.h"
#include "calculations/profile/ThProfileCalculator.h"
#include "tests/support/SampleProjects.h"

#include <benchmark/benchmark.h>

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Calculations;
using namespace QDX::Testing;

struct Scan
{
    explicit Scan(Stretch stretch)
    {
        // Has to come first, as spiral converts its points with the project's own helper.
        project.setProject(readProject(tunnelProjectFile()));
        points = spiral(project, stretch);
    }

    template <typename Distance>
    void measure(benchmark::State& state, const Distance& distance) const
    {
        while (state.KeepRunning())
        {
            // One iteration takes all 10,000 points, so a reported 5 ms is 0.5 microseconds a
            // point. DoNotOptimize keeps the unused distance from being optimised away.
            for (const ENHPoint& point : points)
                benchmark::DoNotOptimize(distance(point));
        }
        state.SetItemsProcessed(state.iterations() * kPointCount);
    }

    ProjectHelper project;
    std::vector<ENHPoint> points;
};

/// The yardstick: in a constant section, the helper may cost three times as much.
void profileDistanceByBareCalculators(benchmark::State& state)
{
    const Scan scan(kConstantSection);
    const auto stage = scan.project.currentConstructionStage();
    const AxisCalculator axis(stage->axisDefinition());
    // One profile serves every point, which holds in the constant section but not in the widening,
    // where the design changes with the stationing.
    const ThProfileCalculator profile(stage->theoreticalProfiles().front()->profileDefinition());
    const auto distance = [&](const ENHPoint& grid)
    {
        AxisPoint point;
        axis.enhPointToAxisPointVertical(grid, point);
        return profile.calculateProfilePoint({point.horizontalOffset, point.verticalOffset}).distance;
    };
    scan.measure(state, distance);
}
BENCHMARK(profileDistanceByBareCalculators)->Unit(benchmark::kMillisecond);

/// The way a measured point goes, with the properties of the axis.
void profileDistanceByHelper(benchmark::State& state, Stretch stretch)
{
    const Scan scan(stretch);
    const auto& helper = scan.project.talveroCalculatorHelper();
    scan.measure(state, [&](const ENHPoint& grid)
                 { return helper.calculateToProfile(helper.calculateAxisPointFullResults(grid).axisPoint).distance; });
}
BENCHMARK_CAPTURE(profileDistanceByHelper, constantSection, kConstantSection)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(profileDistanceByHelper, widening, kWidening)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDXApplicationsBusiness
