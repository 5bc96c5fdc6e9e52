/*
 * Exercises the ready-made dialogs, namely menu, list, tabs and message box, by the keys a user
 * would press. Most tests put the dialog over a1 with show(), drive it with play() and then check
 * its state, the screen or the calls noted by the probes. Message boxes run inside DoModal
 * instead, so run() comes back while the box is open and the next play() operates it.
 */
#include "platform/base/Timer.h"
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/GraphMenuDialog.h"
#include "platform/gui/Hourglass.h"
#include "platform/gui/Screen.h"
#include "platform/gui/TabbedDialog.h"
#include "platform/gui/TableDialog.h"
#include "tests/fixture/Probes.h"

using namespace std::chrono_literals;
using namespace testing;
using namespace QDX::Testing;
using namespace GUI;

using Dialog = GuiTest;

TEST_F(Dialog, AMenuItemIsChosenInFiveWays)
{
    auto& menu = show(std::make_unique<GraphMenuDialogC>());
    for (const int id : {10, 20, 30})
        menu.AddItem({}, {}, "Item", id);
    std::vector<int> chosen;
    // Event 7 is recorded as the selected item and another event as its negative number, so an
    // unexpected one would spoil the comparison.
    OBS::ObserverC observer([&](int event, int) { chosen.push_back(event == 7 ? menu.GetSelectedItem() : -event); });
    observer.Attach(menu.GetSubject());

    // Enter takes 10, Left wraps round to 30 for F1, and digit 2 takes the second item directly.
    // Digit 4 has no item and does nothing. After 10 is chosen, Down moves to 20, which
    // StoreValues() then reports.
    play("key Enter", "key Left", "key F1", "key 2", "key 4", "choose 10", "key Down");
    run([&] { menu.StoreValues(); });

    EXPECT_THAT(chosen, ElementsAre(10, 30, 20, 10, 20));
    EXPECT_EQ(caption(Key::F1), "OK");
}

TEST_F(Dialog, AListStartsWithoutSelectionAndStopsAtItsEnds)
{
    auto& list = show(std::make_unique<TableDialogC>()).SetListCtrl(std::make_unique<ListMultiColCtrlC>());
    play("key Down");
    for (const char* name : {"Bench north", "Bench", "Crown"})
        list.SetCellText(0, list.AddRow(), name);
    // Neither Down on the empty list nor the adding of rows selects anything; the next Down gives
    // row 0.
    EXPECT_EQ(list.GetSelectedRow(), -1);

    // An exact match wins over an earlier partial one: Bench finds row 1, although Bench north in
    // row 0 contains it too. Without an exact match a part is enough, as rown finds Crown.
    play("key Down", "key Up", "expect > Bench north", "select Bench");
    EXPECT_EQ(list.GetSelectedRow(), 1);
    play("select rown", "key Down", "expect > Crown");
}

TEST_F(Dialog, TabsInitialiseAllPagesAndActivateTheOneInFront)
{
    auto tabs = std::make_unique<DialogProbe<TabbedDialogC>>("t");
    tabs->AddPage(std::make_unique<DialogProbe<>>("p"), "First");
    auto& second = tabs->AddPage(std::make_unique<DialogProbe<>>("q"), "Second");
    auto& remark = second.AddCtrl(std::make_unique<ComboLineCtrlC>(InputType::Text));
    tabs->SetActivePage(1);
    // Pages count from 0, so there is no page 2 and the second page stays in front.
    tabs->SetActivePage(2);

    auto& shown = show(std::move(tabs));
    // q is refreshed twice, once by its own activation and once through the refresh of t, which
    // passes it on to the page in front.
    EXPECT_THAT(takeCalls(), ElementsAre("a1 deactivate", "t init", "p init", "q init", "t activate", "q activate",
                                         "q refresh", "t refresh", "q refresh"));

    // Digits are the dialog's until the field is opened, and then the field's alone.
    std::wstring seen;
    shown.onKey = [&](GUI::Key key)
    {
        seen += CharacterOf(key).value_or(L'.');
        return true;
    };
    play("key 3", "key Enter", "key 4", "key Tab", "expect [First] | Second", "key F2");
    EXPECT_EQ(seen, L"3..");
    EXPECT_EQ(remark.GetTextInput().GetText(), "4");
    EXPECT_THAT(takeCalls(), ElementsAre("q deactivate", "p activate", "p refresh", "a F2"));

    // Both pages can go, and a third removal reports false. Tab and Esc must still work on the
    // empty dialog.
    run([&] { EXPECT_TRUE(shown.RemovePage(0) && shown.RemovePage(0) && !shown.RemovePage(0)); });
    play("key Tab", "key Esc", "expect == a1");
}

TEST_F(Dialog, AMessageBoxGivesTheAnswerOfItsKeys)
{
    struct Case
    {
        MessageButtons buttons;
        std::vector<std::string> keys;
        std::optional<GUI::Key> pressed;
        MessageAnswer answer;
    };
    // Enter stands for F1 in an Ok box, but is ignored in the other two kinds. Keys before the
    // last leave the box open, which the expect before each key confirms. A custom key ends the
    // box with its key and no answer.
    const Case cases[] = {{MessageButtons::Ok, {"F2", "Enter"}, Key::F1, MessageAnswer::Ok},
                          {MessageButtons::Ok, {"Esc"}, std::nullopt, MessageAnswer::None},
                          {MessageButtons::YesNo, {"Enter", "F1"}, Key::F1, MessageAnswer{4}},
                          {MessageButtons::YesNo, {"F6"}, Key::F6, MessageAnswer::No},
                          {MessageButtons::Custom, {"F1", "Enter", "F3"}, Key::F3, MessageAnswer::None}};
    for (const Case& example : cases)
    {
        MessageDialogC box;
        box.SetButtons(example.buttons);
        if (example.buttons == MessageButtons::Custom)
            box.SetFunctionKey(Key::F3, {"Again"});
        run([&] { box.DoModal(); });

        for (const std::string& key : example.keys)
            play("expect Message", "key " + key);

        EXPECT_FALSE(screenState().message);
        EXPECT_EQ(box.GetPressedKey(), example.pressed);
        EXPECT_EQ(box.GetPressedButton(), example.answer);
    }
    // The dialog under the box is neither deactivated nor handed a key, or the F2 of the first
    // case would be noted.
    EXPECT_THAT(takeCalls(), IsEmpty());
}

TEST_F(Dialog, TimersGoOnUnderABoxButNothingEnds)
{
    const auto ask = [](const char* text)
    {
        const HourglassC busy;
        MessageDialogC box;
        box.SetButtons(MessageButtons::Ok);
        box.SetText(text);
        box.DoModal();
    };
    HALTools::TimerC timer;
    OBS::ObserverC observer(
        [&]
        {
            // The end is only requested here. It waits until the outer callback returns, so a is
            // still alive after Second is closed and goes once First is closed too.
            top().EndController(1);
            ask("Second");
        });
    observer.Attach(timer.GetSubject());
    run(
        [&]
        {
            timer.StartOnce(10ms);
            ask("First");
        });

    play("wait", "expect Second", "key F1", "expect First");
    // The hourglass object of First still exists, but an open box keeps the busy sign off.
    EXPECT_FALSE(screenState().busy);
    EXPECT_THAT(takeCalls(), IsEmpty());
    play("key F1", "expect No application");
}
