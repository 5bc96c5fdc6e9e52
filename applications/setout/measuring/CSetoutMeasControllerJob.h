#pragma once

#include "applications/framework/controllers/CMeasControllerBase.h"
#include "applications/setout/measuring/CSOMeasJob.h"

namespace QDXApplications
{

/// Runs the instrument for one setting-out job.
///
/// On the bare rock a run measures, aims anew and measures again until the laser marks the design point or the
/// iterations are used up. With a prism it never turns the telescope: it measures on and on, and the deviations tell
/// whoever holds it where to go. It ends with GUI::Result::None at once if the station is not on the axis.
class CSetoutMeasControllerJob : public CMeasControllerBase
{
public:
    /// Its id under the setting-out controller.
    static constexpr int kId = 1;

    /// The job must be initialised, and outlive the controller's run.
    CSetoutMeasControllerJob(CMainModel* model, CSOMeasJob& job, bool prismMode);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void OnF1() override;
    void OnF2() override;
    void OnF3() override;
    void OnF4() override { moveTo(CSOMeasJob::Step::Backward); }
    void OnF5() override { moveTo(CSOMeasJob::Step::Forward); }

    void onStart() override {}
    void onDistanceDone(ABL::ReturnCode code) override;
    void onPositioningDone(TBL::Completion completion) override;
    void onMeasurementResult() override { refreshActiveDialog(); }
    bool targetOption() const override { return false; }
    bool distanceOptionOff() const override { return true; }

    void configureInstrument();
    void arrangeFunctionKeys();
    void showProgress();
    void onMeasuringStopped();

    void followPrism();
    void judgeRockPoint();
    void finishPoint();
    void logPoint(bool force, Text status);

    void moveTo(CSOMeasJob::Step step);
    void positionToDesign();

    void startCountdown();
    void onCountdownTick();
    void startBlink();
    /// Leaves the laser on.
    void stopBlink();
    static void onBlinkTick();

    bool m_running = false;
    bool m_prismMode;
    CSOMeasJob& m_job;
    HALTools::TimerC m_countdownTimer;
    OBS::ObserverC m_countdownObserver{[this] { onCountdownTick(); }};
    HALTools::TimerC m_blinkTimer;
    OBS::ObserverC m_blinkObserver{[] { onBlinkTick(); }};
};

} // namespace QDXApplications
