#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"
#include "platform/base/Timer.h"

namespace QDXApplications
{

/// Recalculates the point cache against the current stage each time it is shown, and then confirms itself. The cache
/// is left with the points that have a design profile, in their order along it.
class CTalVeroDlgCalcProgress : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgCalcProgress(CMainModel* model);

    void Refresh() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    void onTimer();
    void recalculate();

    std::shared_ptr<TextLine> m_progress;
    const StringC m_pointText = tokenText(Text::ProgressPoint);
    const StringC m_ofText = tokenText(Text::ProgressOf);
    int m_count = 1;
    int m_index = 0;
    HALTools::TimerC m_timer;
    OBS::ObserverC m_timerObserver{[this] { onTimer(); }};
};

} // namespace QDXApplications
