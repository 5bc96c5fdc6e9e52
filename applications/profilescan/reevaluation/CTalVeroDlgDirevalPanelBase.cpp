/*
 * Joins the values page and the map as tabs, and turns Up and Down into delayed events for the
 * observers of its subject. The first press starts a one-shot timer, and its tick sends the event.
 */
#include "applications/profilescan/reevaluation/CTalVeroDlgDirevalPanelBase.h"

namespace QDXApplications
{

namespace
{

constexpr std::chrono::milliseconds kSwitchDelay{1000};

} // namespace

CTalVeroDlgDirevalPanelBase::CTalVeroDlgDirevalPanelBase(CMainModel* model)
    : CDialogBaseTabbed(model),
      m_infoPage(AddPage(std::make_unique<CTalVeroDlgDirevalInfo>(model), tokenText(Text::CalculatedTab))),
      m_mapView(AddCtrlPage(std::make_unique<GSV::GeospatialViewCtrlC>()))
{
}

void CTalVeroDlgDirevalPanelBase::OnActivate()
{
    updateTitle();
    m_timerObserver.Attach(m_timer.GetSubject());
    CDialogBaseTabbed::OnActivate();
}

void CTalVeroDlgDirevalPanelBase::OnDeactivate()
{
    m_timerObserver.Detach();
    m_timer.Stop();
    // Without this, a switch cut off by leaving the panel would block the keys for good, as OnKey
    // starts no timer while one is pending.
    m_switchPending = false;
    CDialogBaseTabbed::OnDeactivate();
}

void CTalVeroDlgDirevalPanelBase::updateTitle()
{
    const auto stage = getProjectHelper()->currentConstructionStage();
    SetTitle(stage->artifical()
                 ? CLabelProvider::captionValueText(Text::DesignProfile, stage->theoreticalProfiles().front()->name())
                 : CLabelProvider::captionValueText(Text::Stage, stage->name()));
}

bool CTalVeroDlgDirevalPanelBase::OnKey(Key key)
{
    if (key != Key::Up && key != Key::Down)
        return true;
    // Stored even while a switch is pending, so the last key wins: Up, then Down within the
    // second, sends PreviousProfile.
    m_forward = key == Key::Up;
    if (m_switchPending)
        return true;
    m_switchPending = true;
    m_timer.StartOnce(kSwitchDelay);
    return false;
}

void CTalVeroDlgDirevalPanelBase::onTimer()
{
    m_switchPending = false;
    GetSubject().Notify(m_forward ? NextProfile : PreviousProfile);
}

} // namespace QDXApplications
