/*
 * Times the recalculation of 10,000 points against the design in the widening, once per
 * construction stage. The points are computed from the project up front, and each iteration puts
 * them into the model's cache afresh and runs the progress dialog on them.
 */
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/reevaluation/CTalVeroDlgCalcProgress.h"
#include "benchmarks/business/Spiral.h"
#include "platform/base/Loop.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/SimulatedInstrument.h"

#include <benchmark/benchmark.h>

namespace QDXApplications
{
namespace
{

using namespace QDX::Testing;

CPointCache pointsInTheWidening(const QDXApplicationsBusiness::ProjectHelper& project)
{
    CPointCache points;
    for (const QDX::Calculations::ENHPoint& point : spiral(project, kWidening))
        points.addPoint(point, /*radialCorrection=*/0.0);
    return points;
}

/// What the surveyor waits for, with the progress line and the sorting. It must take less than 2 s.
void recalculateInTheWidening(benchmark::State& state, const wchar_t* stageId)
{
    // Declared first, so that it is destroyed after the model and the dialog.
    const SimulatedInstrument instrument;
    const auto model = std::make_shared<CMainModel>();
    model->getProjectHelper()->setProject(readProject(tunnelProjectFile()));
    model->getProjectHelper()->setCurrentConstructionStageById(stageId);
    const CPointCache measured = pointsInTheWidening(*model->getProjectHelper());
    CPointCache& cache = model->getTalVeroModel()->getPointCache();

    CTalVeroDlgCalcProgress progress(model.get());
    while (state.KeepRunning())
    {
        // Replaces what the last iteration left, so that each one starts from the points as
        // measured.
        cache.assign(measured);
        progress.Show();
        HALTools::LoopC::Instance().RunFor(std::chrono::seconds(1));
        progress.Hide();
    }
    // Checked outside the timed loop; a run that recalculated nothing would otherwise report a
    // fine time.
    if (cache.count() != kPointCount || !cache.getTunnelPoint(0)->isProfileValid())
        state.SkipWithError("not every point was held against the design");
    state.SetItemsProcessed(state.iterations() * kPointCount);
}
BENCHMARK_CAPTURE(recalculateInTheWidening, excavation, L"excavation")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(recalculateInTheWidening, lining, L"lining")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace QDXApplications
