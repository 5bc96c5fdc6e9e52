#pragma once

#include "applications/framework/ApplicationCodes.h"
#include "applications/framework/controllers/CMeasControllerBase.h"

#include <optional>

namespace QDXApplications
{

class CSetupMenu;
class CSetupDlgWizardPageCalculate;
class CSetupDlgWizardPageMeasure;
class CSetupDlgWizardPageSetPosition;
class CSetupDlgWizardPageVerifyPointID;
class CSetupDlgWizardPageVerifyPosition;

/// The free station: measures targets, finds out which control points they are, resects the station, has the surveyor
/// check it, and gives it to the instrument.
///
/// Started from the main menu it begins and ends in a menu of its own. Started by another application it goes straight
/// to the targets and ends with GUI::Result::Back; if it has set the station, its subject notifies kEventStationSet
/// before that.
class CSetupController : public CMeasControllerBase
{
public:
    CSetupController(CMainModel* model, Application::Id starter);
    ~CSetupController() override;

    OBS::SubjectC& getSubject() { return GetSubject(); }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;
    void OnChildControllerEnded(int childId, int result) override;

    void onStart() override;
    void onDistanceDone(ABL::ReturnCode code) override;
    void onPositioningDone(TBL::Completion completion) override;
    void onMeasurementResult() override { refreshActiveDialog(); }
    bool targetOption() const override { return true; }
    bool distanceOptionOff() const override { return false; }

    // From page to page.
    void createDialogs();
    bool readControlPoints();
    void checkNumberOfControlPoints();
    void onMenuEvent(int event, int item);
    void onDialogLeft(int dialogId, int result);
    void onWizardStep(int dialogId, int result);
    void showDialog(int id);
    void beginFromMenu();
    void showFirstPage();
    void leaveSetup();
    void finishSetup(bool stationSet);

    // Measuring the targets.
    /// Where the telescope points, or in the other face when the first has been measured.
    void measureTarget();
    void levelTelescopeForSearch();
    void storeManualMeasurement(const TPI::MeasDataC& sight);
    void storeAutomaticMeasurement(const TPI::MeasDataC& sight);
    void storeAndCountTarget(const TPI::MeasDataC& sight);
    void onMeasurementFailed();
    void onSearchDone();
    void cancelMeasuring();
    void deleteFirstFaceMeasurement() { m_firstFace.reset(); }
    void resetMeasurements();
    int requiredNumberOfPoints() const;
    bool hasEnoughTargets() const;

    // Checking the station.
    void calculate();
    void showStationOnAxis();
    void aimAtBacksight();

    Application::Id m_starter;
    OBS::ObserverC m_menuObserver{[this](int event, int item) { onMenuEvent(event, item); }};

    CSetupMenu* m_menu = nullptr;
    CSetupDlgWizardPageMeasure* m_measurePage = nullptr;
    CSetupDlgWizardPageCalculate* m_calculatePage = nullptr;
    CSetupDlgWizardPageVerifyPosition* m_verifyPositionPage = nullptr;
    CSetupDlgWizardPageVerifyPointID* m_verifyPointIdPage = nullptr;
    CSetupDlgWizardPageSetPosition* m_setPositionPage = nullptr;

    int m_selectedMenuItem;
    /// Held while the other face of the same target is measured.
    std::optional<TPI::MeasDataC> m_firstFace;
    bool m_resultAccepted = false;
};

} // namespace QDXApplications
