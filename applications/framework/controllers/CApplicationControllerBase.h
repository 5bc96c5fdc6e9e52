#pragma once

#include "applications/framework/ApplicationCodes.h"
#include "applications/framework/controllers/CControllerBase.h"
#include "applications/framework/dialogs/CApplicationMenu.h"
#include "data/job/RecordEnums.h"
#include "platform/base/Timer.h"

namespace QDXApplications
{

/// What the controllers of profile scanning and setting-out share: their menu with the settings, the information and
/// the project manager behind it, and "set up and measure", which goes on to measuring once the station is set.
class CApplicationControllerBase : public CControllerBase
{
protected:
    /// An application's further dialogs take ids from 4.
    static constexpr int kMenuDialog = 1;
    static constexpr int kConfigurationDialog = 2;
    static constexpr int kInformationDialog = 3;
    static constexpr int kProjectManagerChild = 2;

    /// The plug-in's own station setup will run as the child `setupChildId`.
    CApplicationControllerBase(CMainModel* model, int setupChildId);

    /// Ends OnActivate: adds the three dialogs, shows the menu and names the project in the status line.
    void openMenu(std::unique_ptr<CApplicationMenu> menu, std::unique_ptr<GUI::BaseDialogC> configuration);
    /// With the item that was chosen last selected.
    void showMenu();
    void showProjectInfo();
    /// False, after a message, without a project.
    bool requireProject();
    /// After the settings were confirmed: stores them, and has captions and stationings follow the mode.
    void applySettings(QDXApplicationsBusiness::StationingCalculationMode mode);

    virtual QDXApplicationsData::TPosMethod::Type setupMode() const = 0;
    /// The plug-in's own station setup, which notifies kEventStationSet on its subject.
    virtual std::unique_ptr<GUI::ControllerC> createSetupController() = 0;
    /// The menu's "measure", and what follows a station setup.
    virtual void onMeasure() = 0;

    /// Deletes all dialogs.
    void OnDeactivate() override;
    /// Leads from the settings to the information and back. Overrides pass on what they do not handle themselves.
    void OnDialogClosed(int dialogId, int result) override;
    /// Stores the settings, deletes the child and shows the menu.
    void OnChildControllerEnded(int childId, int result) override;
    /// The first two of those steps, for an override that shows something else.
    void deleteEndedChild(int childId);

private:
    void onMenuEvent(int event, int item);
    void positionAndMeasure();
    void startInstrumentSetup();
    void startOwnSetup();
    void onSetupApplicationEvent(int result);
    void onSetupControllerEvent(int event);

    int m_setupChildId;
    CApplicationMenu* m_menu = nullptr;
    int m_lastMenuItem = CApplicationMenu::Settings;
    HALTools::TimerC m_measureTimer;
    OBS::ObserverC m_menuObserver{[this](int event, int item) { onMenuEvent(event, item); }};
    OBS::ObserverC m_setupApplicationObserver{[this](int, int result) { onSetupApplicationEvent(result); }};
    OBS::ObserverC m_setupControllerObserver{[this](int event, int) { onSetupControllerEvent(event); }};
    OBS::ObserverC m_timerObserver{[this] { onMeasure(); }};
};

} // namespace QDXApplications
