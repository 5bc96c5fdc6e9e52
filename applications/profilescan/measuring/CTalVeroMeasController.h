#pragma once

#include "applications/framework/controllers/CMeasControllerBase.h"
#include "applications/profilescan/model/CPointCache.h"
#include "applications/profilescan/panel/CTalveroMapDelegate.h"

namespace QDXApplications
{

class CTalVeroDlgMeasPanelBase;
class CTalVeroDlgRemark;
class CTalVeroDlgSinglePoint;

/// What measuring profiles and measuring strings share: the panel with the dialogs behind it, the numbering of
/// positions and points, the way of a point into the job, and the re-evaluation.
///
/// Each activation starts a position. It ends at once, after a message, when the station is not on the axis.
class CTalVeroMeasController : public CMeasControllerBase
{
public:
    explicit CTalVeroMeasController(CMainModel* model);

    /// Writes the measured point under the next id, together with its records. If that fails the job holds nothing
    /// of it, and the id is still free.
    bool Store() override;

    void onHaltedChanged() { arrangeFunctionKeys(); }

protected:
    struct Dialog
    {
        enum : int
        {
            Panel = 1,
            ProfileSetup = 3,
            StringSetup = 4,
            ParallelSetup = 5,
            Remark = 6,
            SinglePoint = 7
        };
    };

    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;
    void OnChildControllerEnded(int childId, int result) override;

    void onStart() override { showDialog(Dialog::Panel); }
    void onMeasurementResult() override;
    bool targetOption() const override;
    bool distanceOptionOff() const override;

    virtual void storeSinglePoint(int result, bool distanceMeasured, const StringC& text);
    virtual void onParallelSetupClosed(int result);
    virtual void onStepFractionChanged(int /*tenths*/) {}
    virtual void arrangeFunctionKeys();
    virtual void attachMapView() {}
    /// The settings of the profile or the string were confirmed.
    virtual void onSetupChanged() {}
    virtual void onReevaluationEnded() {}

    void showDialog(int id);
    bool isPanelShown() const { return GetActiveDialogId() == Dialog::Panel && !GetActiveControllerId(); }
    /// Does nothing for a panel without a map.
    void attachMap(bool showCachedPoints);
    void redrawMap();

    void configureInstrument(TPI::EdmType type, TPI::EdmMode mode, TPI::TargetMode targetMode);
    /// Out of the way of the distance meter, unless the measuring mode keeps it on.
    void dimLaserPointer() const;

    void startNewPosition();
    /// False, after saying so in the status line, when the telescope has no distance where it points now.
    bool requireDistance();
    /// Store, which the surveyor hears of in a box when it fails.
    bool storeOrTell();
    bool wasStoreAttempted() const { return m_storeAttempted; }
    /// Brings the model's measured tunnel point up to date.
    void locateMeasuredPoint(const QDX::Calculations::ENHPoint& point) const;

    void runReevaluation(bool startWithSelection);

private:
    void createDialogs();
    void onPanelEvent(int event, int value);
    void applyRemark(bool onPosition, const StringC& remark);

    bool isPositionEmpty() const;
    bool startApplicationRun();
    void setPointId();
    bool writePointWithRecords();
    bool writePoint();
    bool writeRecords();

    CTalVeroDlgMeasPanelBase* m_panel = nullptr;
    CTalVeroDlgRemark* m_remarkDialog = nullptr;
    CTalVeroDlgSinglePoint* m_singlePointDialog = nullptr;
    OBS::ObserverC m_panelObserver{[this](int event, int value) { onPanelEvent(event, value); }};
    CTalveroMapDelegate m_mapDelegate;

    bool m_storeAttempted = false;
    /// Remarks made before the position has a point to carry them.
    StringC m_positionRemark;
    StringC m_profileRemark;
};

} // namespace QDXApplications
