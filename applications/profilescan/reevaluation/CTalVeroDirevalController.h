#pragma once

#include "applications/framework/controllers/CControllerBase.h"
#include "applications/profilescan/model/CPointCache.h"
#include "applications/profilescan/panel/CTalveroMapDelegate.h"
#include "applications/profilescan/reevaluation/CTalveroDirevalIntersector.h"
#include "platform/base/Timer.h"
#include "platform/instrument/PositTelescopeController.h"

namespace QDXApplications
{

class CTalVeroDlgDirevalPanelBase;

/// Holds the profiles measured at this position against any construction stage, shows their points one by one, and
/// points the laser at a point or at the two ends of its overbreak or tight spot.
///
/// It works in the model's point cache and changes the current stage, and leaves both as it found them.
class CTalVeroDirevalController : public CControllerBase
{
public:
    /// With the selection the surveyor first chooses a finished profile; without, it starts on the running one.
    CTalVeroDirevalController(CMainModel* model, bool startWithSelection);

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;

    void OnF1() override;
    void OnF2() override { moveIndex(-kLongStep); }
    void OnF3() override { moveIndex(-1); }
    void OnF4() override { moveIndex(+1); }
    void OnF5() override { moveIndex(+kLongStep); }
    void OnF6() override { aimAtSelectedPoint(); }
    void OnF11() override { startIntersectionMode(); }
    void OnF12() override;

    void createDialogs();
    void showDialog(int id);
    void arrangeFunctionKeys();
    void refreshView();
    void onPanelEvent(int event);

    /// False when the profile cache has none at its current index.
    bool loadCurrentProfile();
    void switchProfile(bool forward);
    void moveIndex(int delta);

    void aimAtSelectedPoint();
    void startIntersectionMode();
    void stopIntersectionMode();
    void aimAtCrossing();
    void toggleCrossing();
    void activatePositioner(double hz, double v);
    void onPositionerEvent();

    static constexpr int kLongStep = 5;

    const bool m_startWithSelection;
    TBL::PositTelescopeControllerC& m_positioner;
    CTalVeroDlgDirevalPanelBase* m_panel = nullptr;
    CTalveroMapDelegate m_mapDelegate;
    CTalveroDirevalIntersector m_intersector;
    CTalveroDirevalResult m_crossings;
    HALTools::TimerC m_timer;
    OBS::ObserverC m_panelObserver{[this](int event, int /*value*/) { onPanelEvent(event); }};
    OBS::ObserverC m_timerObserver{[this] { aimAtCrossing(); }};
    OBS::ObserverC m_positionerObserver{[this] { onPositionerEvent(); }};

    std::wstring m_savedStageId;
    CPointCache m_runningProfile;
    /// The profile in question with all its points: recalculating drops those for which a stage has no design.
    const CPointCache* m_profile = &m_runningProfile;
    int m_currentIndex = 0; ///< It outlasts a change of profile, so that one place can be followed along the tunnel.
    bool m_intersectionMode = false;
    bool m_firstCrossing = true;
    bool m_positioning = false;
};

} // namespace QDXApplications
