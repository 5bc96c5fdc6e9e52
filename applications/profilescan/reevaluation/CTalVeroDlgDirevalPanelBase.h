#pragma once

#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalInfo.h"
#include "platform/base/Timer.h"
#include "platform/map/GeospatialViewCtrl.h"

namespace QDXApplications
{

/// A re-evaluated profile, as values and as a map, under the name of the design that it is held against.
///
/// Up and Down ask for the next and the previous profile. Its subject tells of that a second later, once, however
/// often they were pressed meanwhile.
class CTalVeroDlgDirevalPanelBase : public CDialogBaseTabbed
{
public:
    enum Event : int
    {
        AimAtPoint = 5005,
        NextProfile = 5007,
        PreviousProfile = 5008
    };

    explicit CTalVeroDlgDirevalPanelBase(CMainModel* model);

    CTalVeroDlgDirevalInfo& getInfoPage() const { return m_infoPage; }
    GSV::GeospatialViewCtrlC* getMapView() const { return &m_mapView; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    bool OnKey(Key key) override;

    void updateTitle();
    void onTimer();

    CTalVeroDlgDirevalInfo& m_infoPage;
    GSV::GeospatialViewCtrlC& m_mapView;
    HALTools::TimerC m_timer;
    OBS::ObserverC m_timerObserver{[this] { onTimer(); }};
    bool m_forward = false;
    bool m_switchPending = false;
};

} // namespace QDXApplications
