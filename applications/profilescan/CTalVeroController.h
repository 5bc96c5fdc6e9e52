#pragma once

#include "applications/framework/controllers/CApplicationControllerBase.h"
#include "applications/profilescan/model/ScanType.h"

namespace QDXApplications
{

class CTalVeroMeasController;

/// Profile scanning: its menu, and behind "measure" the controller that suits the scan type.
class CTalVeroController : public CApplicationControllerBase
{
public:
    explicit CTalVeroController(CMainModel* model);

private:
    void OnActivate() override;
    void OnDialogClosed(int dialogId, int result) override;
    void OnChildControllerEnded(int childId, int result) override;

    QDXApplicationsData::TPosMethod::Type setupMode() const override;
    std::unique_ptr<GUI::ControllerC> createSetupController() override;
    void onMeasure() override { startMeasuring(); }

    void restoreSettings();
    void startMeasuring();
    /// Null for a scan type outside the enumeration.
    std::unique_ptr<CTalVeroMeasController> createMeasController(ScanType scanType) const;

    CTalVeroMeasController* m_measurementController = nullptr;
};

} // namespace QDXApplications
