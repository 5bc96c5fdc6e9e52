#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/reevaluation/CTalVeroDlgCalcProgress.h"
#include "platform/base/Loop.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/SimulatedInstrument.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace QDXApplications
{
namespace
{

using namespace QDX::Testing;

constexpr int kPointCount = 10'000;
constexpr double kWideningStart = 1330.5;
constexpr double kWideningEnd = 1349.5;

/// A spiral near the wall. No two points share a stationing, so each needs a design profile of its own.
CPointCache pointsInTheWidening(const QDXApplicationsBusiness::ProjectHelper& project)
{
    CPointCache points;
    for (int i = 0; i < kPointCount; ++i)
    {
        const QDX::Calculations::AxisPoint point(std::lerp(kWideningStart, kWideningEnd, double(i) / kPointCount),
                                                 5.0 * std::sin(i), 2.0 + 4.0 * std::cos(i));
        points.addPoint(project.talveroCalculatorHelper().calculateToAbsolute(point), 0.0);
    }
    return points;
}

/// What the surveyor waits for, with the progress line and the sorting. It must take less than 2 s.
void recalculateInTheWidening(benchmark::State& state, const wchar_t* stageId)
{
    const SimulatedInstrument instrument;
    const auto model = std::make_shared<CMainModel>();
    model->getProjectHelper()->setProject(readProject(tunnelProjectFile()));
    model->getProjectHelper()->setCurrentConstructionStageById(stageId);
    const CPointCache measured = pointsInTheWidening(*model->getProjectHelper());
    CPointCache& cache = model->getTalVeroModel()->getPointCache();

    CTalVeroDlgCalcProgress progress(model.get());
    while (state.KeepRunning())
    {
        cache.assign(measured);
        progress.Show();
        HALTools::LoopC::Instance().RunFor(std::chrono::seconds(1));
        progress.Hide();
    }
    if (cache.count() != kPointCount || !cache.getTunnelPoint(0)->isProfileValid())
        state.SkipWithError("not every point was held against the design");
    state.SetItemsProcessed(state.iterations() * kPointCount);
}
BENCHMARK_CAPTURE(recalculateInTheWidening, excavation, L"excavation")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recalculateInTheWidening, lining, L"lining")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDXApplications
