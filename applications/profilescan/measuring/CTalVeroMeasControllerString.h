#pragma once

#include "applications/profilescan/measuring/CTalVeroMeasController.h"

namespace QDXApplications
{

/// Measures the points of a string where the surveyor aims, one by one or continuously.
///
/// The job gets the point as measured, with the correction in its record; the panel and the map show it corrected.
class CTalVeroMeasControllerString : public CTalVeroMeasController
{
public:
    using CTalVeroMeasController::CTalVeroMeasController;

private:
    void OnActivate() override;
    void OnDialogClosed(int dialogId, int result) override;

    void OnF1() override { startMeasuring(/*store=*/true); }
    void OnF2() override { startMeasuring(/*store=*/false); }
    void OnF3() override;
    void OnF4() override;
    void OnF5() override { m_stopContinuous = true; }
    void OnF8() override;
    void OnF11() override { startNewPosition(); }
    void OnF12() override;

    void onDistanceDone(ABL::ReturnCode code) override;
    void onPositioningDone(TBL::Completion /*completion*/) override {}

    void arrangeFunctionKeys() override;
    void attachMapView() override { attachMap(/*showCachedPoints=*/false); }
    void onSetupChanged() override;

    bool isContinuous() const;
    bool usesPrism() const;

    void applyMeasConfig();
    void startMeasuring(bool store);
    /// False when the point was to be stored and is not.
    bool processMeasuredPoint(bool store);

    bool m_busy = false;
    bool m_storeEach = false;
    bool m_storeNext = false;
    /// The last measurement is in the job already, so that storing it again would give the same point a second id.
    bool m_measurementStored = false;
    bool m_stopContinuous = false;
};

} // namespace QDXApplications
