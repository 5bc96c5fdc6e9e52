/*
 * Supplies the probes and the fixture for tests of dialogs and controllers. A probe overrides the
 * platform's callbacks, appends a line with its name to one shared record and then runs a handler
 * the test may replace. GuiTest starts an application with controller a before each test and
 * clears the record, so tests see only what they cause. The platform owns the dialogs and
 * controllers; the tests hold plain references and pointers to them.
 */
#pragma once

#include "platform/gui/AppManager.h"
#include "platform/gui/Controller.h"
#include "tests/fixture/HostTest.h"

namespace QDX::Testing
{

/// What the platform has called, in order.
inline std::vector<std::string> calls;

inline std::vector<std::string> takeCalls()
{
    return std::exchange(calls, {});
}

/// A dialog that notes what is called on it.
template <typename Base = GUI::StandardDialogC>
class DialogProbe : public Base
{
public:
    explicit DialogProbe(std::string name) : m_name(std::move(name)) { this->SetTitle(StringC(m_name)); }
    ~DialogProbe() override { note("destroyed"); }

    void Refresh() override
    {
        // Noted before the base refreshes, so the notes of inner pages follow that of the dialog
        // around them.
        note("refresh");
        Base::Refresh();
    }

    // Returning true lets the key go on to its usual handling, false swallows it.
    std::function<bool(GUI::Key)> onKey = [](GUI::Key) { return true; };
    std::function<void(int)> onFocus = [](int) {};

private:
    void note(const std::string& call) { calls.push_back(m_name + " " + call); }
    void OnInit() override { note("init"); }
    void OnActivate() override { note("activate"); }
    void OnDeactivate() override { note("deactivate"); }
    bool OnKey(GUI::Key key) override { return onKey(key); }
    void OnFocusCtrl(int id) override { onFocus(id); }
    void OnF2() override { note("F2"); }

    std::string m_name;
};

/// A controller that notes what is called on it. Its dialogs are named after it: a1, a2 and so on.
class ControllerProbe : public GUI::ControllerC
{
public:
    ControllerProbe(std::string name, int dialogCount) : m_name(std::move(name))
    {
        // Ids start at 1. A count of 0 leaves the map empty, and such a controller shows nothing
        // when activated.
        for (int id = 1; id <= dialogCount; ++id)
            dialogs[id] = &AddDialog(id, std::make_unique<DialogProbe<>>(m_name + std::to_string(id)));
    }
    ~ControllerProbe() override { note("destroyed"); }

    ControllerProbe& addChild(int id, const std::string& name, int dialogCount)
    {
        return AddController(id, std::make_unique<ControllerProbe>(name, dialogCount));
    }

    // Borrowed from the controller, which owns the dialogs; the pointers dangle after
    // DeleteAllDialogs().
    std::map<int, DialogProbe<>*> dialogs;
    std::function<void()> onActivate = [] {};
    std::function<void()> onDeactivate = [] {};
    std::function<void(int)> onDialogClosed = [](int) {};
    std::function<void(int)> onChildEnded = [](int) {};

private:
    void note(const std::string& call) { calls.push_back(m_name + " " + call); }

    void OnActivate() override
    {
        note("activate");
        // Runs before the first dialog is chosen, so a handler that throws keeps that dialog from
        // being shown.
        onActivate();
        if (!dialogs.empty())
            SetActiveDialog(1);
    }

    void OnDeactivate() override
    {
        note("deactivate");
        onDeactivate();
    }

    void OnDialogClosed(int id, int result) override
    {
        note("closed " + std::to_string(id) + " with " + std::to_string(result));
        // While this callback runs, the closed dialog must still count as the active one.
        EXPECT_EQ(GetActiveDialogId(), id);
        onDialogClosed(id);
    }

    void OnChildControllerEnded(int id, int result) override
    {
        note("child " + std::to_string(id) + " ended with " + std::to_string(result));
        onChildEnded(id);
    }

    void OnF2() override { note("F2"); }

    std::string m_name;
};

/// An instrument that runs one controller, "a", with the dialogs a1 to a3.
class GuiTest : public HostTest
{
protected:
    void SetUp() override
    {
        m_top = &startApplication("a", 3);
        // Drops the notes of the start, such as the activation of a1.
        takeCalls();
    }

    ControllerProbe& startApplication(const std::string& name, int dialogCount, int id = 0)
    {
        auto application = std::make_unique<GUI::ApplicationC>();
        application->SetApplicationId(id);
        // The reference is taken before the application is moved into the manager, and it holds
        // until that application ends.
        auto& controller = application->AddController(1, std::make_unique<ControllerProbe>(name, dialogCount));
        run([&] { GUI::AppManagerC::Instance().RunApplication(std::move(application)); });
        return controller;
    }

    ControllerProbe& top() { return *m_top; }

    template <typename Dialog>
    Dialog& show(std::unique_ptr<Dialog> dialog)
    {
        // Lies beyond a1 to a3. A test can use show() once, as a second call would ask for the
        // same id.
        constexpr int kFreeId = 9;
        Dialog& added = top().AddDialog(kFreeId, std::move(dialog));
        run([&] { top().SetActiveDialog(kFreeId); });
        return added;
    }

private:
    ControllerProbe* m_top = nullptr;
};

} // namespace QDX::Testing
