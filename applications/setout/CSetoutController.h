#pragma once

#include "applications/framework/controllers/CApplicationControllerBase.h"

namespace QDXApplications
{

class CPointSelectionController;
class CSOMeasJob;

/// The setting-out application: from its menu to the definition of a job, and on to measuring it.
class CSetoutController : public CApplicationControllerBase
{
public:
    explicit CSetoutController(CMainModel* model);
    ~CSetoutController() override;

private:
    void OnActivate() override;
    void OnDialogClosed(int dialogId, int result) override;
    void OnChildControllerEnded(int childId, int result) override;

    QDXApplicationsData::TPosMethod::Type setupMode() const override;
    std::unique_ptr<GUI::ControllerC> createSetupController() override;
    void onMeasure() override { startJob(); }

    /// Those of the job. The menu and its dialogs come with openMenu.
    void createDialogs();
    void onConfigurationClosed(int result);
    void applyConfiguration();
    void startJob();
    void onJobInitClosed(int result);
    void startMeasuring();
    /// So that the next job goes on where this one ended.
    void takeOverDesign();
    void takeOverSelectedPoint();

    CPointSelectionController* m_pointSelection = nullptr;
    bool m_selectingPoint2 = false;
    /// While it is measured.
    std::unique_ptr<CSOMeasJob> m_job;
};

} // namespace QDXApplications
