// A small plug-in for tests of the host: a menu whose items each try one thing that a script must cope with.

#include "platform/base/Assertion.h"
#include "platform/base/PersistentStore.h"
#include "platform/base/Timer.h"
#include "platform/gui/ApplicationCommand.h"
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Controller.h"
#include "platform/gui/GraphMenuDialog.h"
#include "platform/gui/MessageDialog.h"

#include <stdexcept>

using namespace std::chrono_literals;

namespace
{

// Shared by the store, the command factory and RunApplication; the name Start15700 repeats it by
// hand.
constexpr int kApplicationId = 15700;

enum Dialog
{
    Menu,
    Settings
};

enum Item
{
    EditName = 1,
    AskLater,
    NeverRest,
    Assert,
    Throw
};

// Builds both dialogs at activation and deletes them at deactivation, with the surveyor's name
// kept in the store between. Menu choices and timers come in through the observers and end in
// choose() or ask().
class Controller : public GUI::ControllerC
{
    void OnActivate() override
    {
        SetTitle("Test plug-in");
        auto& menu = AddDialog(Menu, std::make_unique<GUI::GraphMenuDialogC>());
        for (const Item item : {EditName, AskLater, NeverRest, Assert, Throw})
            menu.AddItem({}, {}, StringC::Format("Item %d", item), item);
        m_menuObserver.Attach(menu.GetSubject());
        m_askObserver.Attach(m_askTimer.GetSubject());
        m_restlessObserver.Attach(m_restlessTimer.GetSubject());

        auto& field = AddDialog(Settings, std::make_unique<GUI::StandardDialogC>())
                          .AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(GUI::InputType::Text));
        field.SetCaption("Surveyor");
        // Points into a control that the dialog owns, so it is good only until DeleteAllDialogs().
        m_name = &field.GetTextInput();
        Common::PersistentStoreC store(kApplicationId);
        unsigned version = 0;
        // Read in the order in which OnDeactivate() writes: the version, then the name. If either
        // read fails, the field stays as it was built.
        if (StringC name; store.ReadVersion(version) && store.Read(name))
            m_name->SetText(name);
        SetActiveDialog(Menu);
    }

    void OnDeactivate() override
    {
        // Fails when the surveyor is called nobody, which lets a script provoke a failed check
        // during deactivation.
        HALTools::Verify(m_name->GetText() != "nobody", "somebody");
        Common::PersistentStoreC store(kApplicationId);
        store.WriteVersion(1);
        store.Write(m_name->GetText());
        store.Commit();
        // Comes last, since the name above is read from a field that goes with the dialogs.
        DeleteAllDialogs();
    }

    // A number that is none of the first four items ends in the throw, whose message holds a line
    // break.
    void choose(int item)
    {
        if (item == EditName)
            SetActiveDialog(Settings);
        else if (item == AskLater)
            m_askTimer.StartOnce(1000ms);
        else if (item == NeverRest)
            m_restlessTimer.StartOnce(1s);
        else if (item == Assert)
            HALTools::ReportAssertion("false");
        else
            throw std::runtime_error("two\nlines");
    }

    void ask()
    {
        GUI::MessageDialogC box;
        box.SetButtons(GUI::MessageButtons::YesNo);
        box.SetText("Go on?");
        box.DoModal();
        GetActiveDialog()->ShowMsg(box.GetPressedButton() == GUI::MessageAnswer::Yes ? "Went on" : "Stopped");
    }

    GUI::TextValueC* m_name = nullptr;
    HALTools::TimerC m_askTimer;
    HALTools::TimerC m_restlessTimer;
    // The observers capture this. Declared after the timers, they are destroyed before them.
    OBS::ObserverC m_menuObserver{[this](int, int item) { choose(item); }};
    OBS::ObserverC m_askObserver{[this] { ask(); }};
    // Starts the timer again whenever it runs out, so one choice of NeverRest keeps it firing
    // every second.
    OBS::ObserverC m_restlessObserver{[this] { choose(NeverRest); }};
};

class Application : public GUI::ApplicationC
{
    void OnStart() override { AddController(1, std::make_unique<Controller>()); }
};

// As a global it is constructed when the plug-in is loaded, before Start15700 can be called.
ABL::ApplicationCommandFactoryC<Application> commandFactory(kApplicationId, 0);

} // namespace

// C linkage and default visibility keep the plain name open to a symbol lookup.
extern "C" __attribute__((visibility("default"))) int Start15700(int first, int second)
{
    return ABL::RunApplication(std::make_unique<Application>(), std::make_unique<ABL::DefaultExecuteTesterC>(),
                               kApplicationId, first, second);
}
