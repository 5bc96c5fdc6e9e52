/*
 * Creates the instrument's commands and owns them for as long as the set lives. The target search
 * acts on the total station directly. The two dialog commands each build a fresh application whose
 * controller adds the dialog on activation; they differ in dialog type and in the command id,
 * which also becomes the application id.
 */
#include "platform/instrument/InstrumentCommandSet.h"

#include "platform/gui/AppManager.h"
#include "platform/gui/Controller.h"
#include "platform/instrument/InstrumentCommands.h"
#include "platform/instrument/KnownStationDialog.h"
#include "platform/instrument/ReflectorDialog.h"
#include "platform/instrument/TotalStation.h"

namespace TPI
{

namespace
{

constexpr int kOnlyId = 1;

class TargetSearchCommand : public ABL::BaseCommandFactoryC
{
public:
    TargetSearchCommand() : BaseCommandFactoryC(ABL::kTargetSearchCommand) {}

    // True says only that the command ran, not that a prism was found.
    bool Execute() override
    {
        TotalStation::Instance().TurnToNextPrism();
        return true;
    }
};

/// Starts an application that consists of one dialog, and ends with that dialog's result.
template <typename Dialog>
class DialogCommand : public ABL::BaseCommandFactoryC
{
public:
    using BaseCommandFactoryC::BaseCommandFactoryC;

    bool Execute() override
    {
        auto application = std::make_unique<GUI::ApplicationC>();
        application->SetApplicationId(GetCommandId());
        application->AddController(kOnlyId, std::make_unique<Controller>());
        GUI::AppManagerC::Instance().RunApplication(std::move(application));
        return true;
    }

private:
    class Controller : public GUI::ControllerC
    {
        void OnActivate() override
        {
            AddDialog(kOnlyId, std::make_unique<Dialog>());
            SetActiveDialog(kOnlyId);
        }
    };
};

} // namespace

InstrumentCommandSet::InstrumentCommandSet()
{
    // The dialog's result becomes the application's notification, so Confirm must equal the value
    // that callers of the station setup compare with.
    static_assert(ABL::kStationWasSet == GUI::Result::Confirm);

    m_commands.push_back(std::make_unique<TargetSearchCommand>());
    m_commands.push_back(std::make_unique<DialogCommand<ReflectorDialog>>(ABL::kReflectorApplication));
    m_commands.push_back(std::make_unique<DialogCommand<KnownStationDialog>>(ABL::kStationSetupApplication));
}

} // namespace TPI
