/*
 * Runs the menu that the measuring applications share and the way from a station setup to the
 * measurement. A chosen item opens the settings, starts the project manager, measures at once or
 * first runs a setup, which is either the instrument's own application or a child controller. Each
 * kind of setup reports to its own observer, and success starts a one-shot timer whose event calls
 * onMeasure. Derived classes supply the setup mode, the setup controller and the measuring;
 * openMenu has to run before anything else uses the menu.
 */
#include "applications/framework/controllers/CApplicationControllerBase.h"

#include "applications/framework/dialogs/CDlgInfo.h"
#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/framework/projectmanager/CProjectManagerController.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/CommandRegistry.h"
#include "platform/instrument/InstrumentCommands.h"

namespace QDXApplications
{

using QDXApplicationsData::TPosMethod;

namespace
{

/// Lets the station setup end, and give the instrument back, before measuring takes it.
constexpr std::chrono::milliseconds kAfterSetup{10};

/// A project that is remembered and yet not loaded will be back by itself once its file is.
StringC noProjectText(const CMainModel& model)
{
    return model.projectFileName().IsEmpty() ? tokenText(Text::NoProject)
                                             : sentence({Text::NoProject, Text::LastProjectUnreadable});
}

} // namespace

CApplicationControllerBase::CApplicationControllerBase(CMainModel* model, int setupChildId)
    : CControllerBase(model), m_setupChildId(setupChildId)
{
}

void CApplicationControllerBase::openMenu(std::unique_ptr<CApplicationMenu> menu,
                                          std::unique_ptr<GUI::BaseDialogC> configuration)
{
    m_menu = &AddDialog(kMenuDialog, std::move(menu));
    AddDialog(kConfigurationDialog, std::move(configuration));
    addDialog<CDlgInfo>(kInformationDialog, CDlgInfo::Form::Application);
    m_timerObserver.Attach(m_measureTimer.GetSubject());
    m_menuObserver.Attach(m_menu->GetSubject());
    showMenu();
    // The status text goes to the active dialog, so the menu has to be active by now.
    showProjectInfo();
}

void CApplicationControllerBase::OnDeactivate()
{
    // The observers let go before the dialogs are deleted. With the timer's observer detached, a
    // delay that is still running can no longer start a measurement.
    m_timerObserver.Detach();
    m_menuObserver.Detach();
    DeleteAllDialogs();
    m_menu = nullptr;
    CControllerBase::OnDeactivate();
}

void CApplicationControllerBase::showMenu()
{
    SetActiveDialog(kMenuDialog);
    // The first time this selects Settings, the initial value of m_lastMenuItem.
    m_menu->selectItem(m_lastMenuItem);
}

void CApplicationControllerBase::showProjectInfo()
{
    const QDXApplicationsBusiness::ProjectHelper& project = *getProjectHelper();
    if (!project.projectIsSet())
        return showStatus(noProjectText(*getMainModel()));
    showStatus(CLabelProvider::captionValueText(Text::Heading, project.currentHeadingName()) +
               (project.isUsbProject() ? " [USB]" : ""));
}

bool CApplicationControllerBase::requireProject()
{
    if (getProjectHelper()->projectIsSet())
        return true;
    showInformation(Message::Project, noProjectText(*getMainModel()));
    return false;
}

// The argument reaches only the project helper. The stored settings and the label context take the
// mode from the application's own model, so the caller has to set it there first.
void CApplicationControllerBase::applySettings(QDXApplicationsBusiness::StationingCalculationMode mode)
{
    getMainModel()->writePersistentData();
    getMainModel()->updateLabelContext();
    getProjectHelper()->setCurrentStationingCalculationMode(mode);
}

void CApplicationControllerBase::OnDialogClosed(int dialogId, int result)
{
    if (dialogId == kConfigurationDialog && result == kResultInformation)
        SetActiveDialog(kInformationDialog);
    else if (dialogId == kInformationDialog)
        SetActiveDialog(kConfigurationDialog);
}

void CApplicationControllerBase::OnChildControllerEnded(int childId, int /*result*/)
{
    deleteEndedChild(childId);
    showMenu();
}

void CApplicationControllerBase::deleteEndedChild(int childId)
{
    getMainModel()->writePersistentData();
    DeleteController(childId);
}

void CApplicationControllerBase::onMenuEvent(int event, int item)
{
    if (event != GUI::Event::ItemChosen)
        return;

    // A choice made right after a station setup goes before the measuring that would follow by itself.
    m_measureTimer.Stop();
    m_lastMenuItem = item;
    switch (item)
    {
    case CApplicationMenu::Settings:
        return SetActiveDialog(kConfigurationDialog);
    case CApplicationMenu::PositionAndMeasure:
        return positionAndMeasure();
    case CApplicationMenu::Measure:
        return onMeasure();
    case CApplicationMenu::Projects:
        startChild<CProjectManagerController>(kProjectManagerChild);
        return;
    default:
        HALTools::ReportAssertion("false");
    }
}

void CApplicationControllerBase::positionAndMeasure()
{
    switch (setupMode())
    {
    case TPosMethod::InstrumentSetup:
        return startInstrumentSetup();
    case TPosMethod::OwnSetup:
        return startOwnSetup();
    default:
        // No setup is wanted, so the choice counts as plain measuring, and the menu will have
        // Measure selected when it is shown again.
        m_lastMenuItem = CApplicationMenu::Measure;
        onMeasure();
    }
}

void CApplicationControllerBase::startInstrumentSetup()
{
    ABL::BaseCommandFactoryC* command =
        ABL::CommandRegistryC::Instance().GetCommandFactory(ABL::kStationSetupApplication);
    // Without the instrument's setup application there is nothing to run or to observe, so the
    // choice ends with the message and no measurement follows.
    if (!command)
        return showInformation(Message::InstrumentSetupMissing, Text::InstrumentSetupMissing);

    command->Execute();
    // The setup is an application of its own and is looked up only after Execute has started it.
    // If it is not found, nothing is observed, and the user has to choose Measure afterwards.
    if (GUI::ApplicationC* setup = GUI::AppManagerC::Instance().GetApplication(ABL::kStationSetupApplication))
        m_setupApplicationObserver.Attach(setup->GetSubject());
}

void CApplicationControllerBase::startOwnSetup()
{
    // The observer is attached before the controller is activated, so that an event sent during
    // activation is not missed.
    m_setupControllerObserver.Attach(AddController(m_setupChildId, createSetupController()).GetSubject());
    SetActiveController(m_setupChildId);
}

void CApplicationControllerBase::onSetupApplicationEvent(int result)
{
    // The first event ends the watch whatever its result, so one setup starts the measuring at
    // most once.
    m_setupApplicationObserver.Detach();
    if (result == ABL::kStationWasSet)
        m_measureTimer.StartOnce(kAfterSetup);
}

// Here the event number itself tells the outcome, while the instrument's setup tells it in the
// second argument. Any event other than kEventStationSet ends the watch without a measurement.
void CApplicationControllerBase::onSetupControllerEvent(int event)
{
    m_setupControllerObserver.Detach();
    if (event == kEventStationSet)
        m_measureTimer.StartOnce(kAfterSetup);
}

} // namespace QDXApplications
