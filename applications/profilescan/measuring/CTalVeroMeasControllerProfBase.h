#pragma once

#include "applications/profilescan/measuring/CTalVeroMeasController.h"
#include "applications/profilescan/measuring/CTalVeroMeasState.h"
#include "platform/instrument/MeasErrorHandler.h"

namespace QDXApplications
{

/// Scans vertical and horizontal profiles: turns the surveyor's keys and the instrument's answers into requests to
/// the state machine.
class CTalVeroMeasControllerProfBase : public CTalVeroMeasController, public TBL::MeasErrorHandlerC
{
public:
    explicit CTalVeroMeasControllerProfBase(CMainModel* model);

    // For the state machine.
    void calcMeasuredPoint();
    /// Into the job, the caches and the map. False, once the surveyor has been told, when the job did not take it.
    bool storePoint();
    void onStepsFinished();
    void showToleranceMessage() { showStatus(Text::OnParallel); }
    void showParallelFailedMessage() { showStatus(Text::ParallelNotReached); }
    void showDirectionHeldMessage() { showStatus(Text::DirectionHeld); }
    void showCorrectionMessage(int attempt);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void OnF1() override;
    void OnF2() override;
    void OnF3() override;
    void OnF4() override;
    void OnF8() override;
    void OnF12() override { startReevaluation(/*fromKey=*/true); }

    void onTimer() override;
    void onPositioningDone(TBL::Completion completion) override;
    void onDistanceDone(ABL::ReturnCode code) override;
    bool onMeasError(TPI::MeasError error) override;

    void storeSinglePoint(int result, bool distanceMeasured, const StringC& text) override;
    void onParallelSetupClosed(int result) override;
    void onStepFractionChanged(int tenths) override { m_pMState->setStepFraction(tenths); }
    void arrangeFunctionKeys() override;
    void attachMapView() override { attachMap(/*showCachedPoints=*/true); }
    void onSetupChanged() override;
    void onReevaluationEnded() override;

    void applyTraced(TMeasState::Type state);
    void turnToStart();
    void announcePositioning();
    void startScan();
    void pauseScan();
    void showParallelSetup(bool startsSeries);
    void askHowToContinue();
    void startReevaluation(bool fromKey);
    /// Only profiles that lie across the axis can be held against the design.
    bool canReevaluate() const;
    void showDistanceError(TPI::MeasError error);

    std::unique_ptr<CTalVeroMeasState> m_pMState;
    /// The timer turns the telescope to the start; later on it asks how to continue.
    bool m_startPending = false;
    bool m_announcePosition = false;
    bool m_singlePointPending = false;
    /// The parallel setup is open for a new series, not to change the running one.
    bool m_parallelStart = true;
    std::optional<TPI::MeasError> m_distanceError;
    /// Where the telescope returns to after the re-evaluation.
    std::optional<TPI::MeasDataC> m_savedAngles;
};

} // namespace QDXApplications
