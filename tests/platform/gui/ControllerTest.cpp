/*
 * Checks the order in which the platform calls controllers and dialogs when they are switched,
 * closed, ended or fail. A test changes state inside run() or by keys through play(), then
 * compares the record shared by the probes with the expected sequence. Reading that record with
 * takeCalls() also empties it, so a takeCalls() in mid-test drops the calls of the preparation.
 * Handlers assigned to the probes make requests from within a platform callback, which shows what
 * is carried out at once and what waits.
 */
#include "platform/base/Timer.h"
#include "tests/fixture/Probes.h"

using namespace std::chrono_literals;
using namespace testing;
using namespace QDX::Testing;
using GUI::Key;

using Controller = GuiTest;

TEST_F(Controller, InitialisesADialogOnceAndShowsTheCurrentOneAnew)
{
    run([&] { top().SetActiveDialog(2); });
    EXPECT_THAT(takeCalls(), ElementsAre("a1 deactivate", "a2 init", "a2 activate", "a2 refresh"));
    // Asking for the dialog that is already shown is not ignored: a2 is deactivated and activated
    // again, but not initialised twice.
    run([&] { top().SetActiveDialog(2); });
    EXPECT_THAT(takeCalls(), ElementsAre("a2 deactivate", "a2 activate", "a2 refresh"));
}

TEST_F(Controller, GoesBackThroughTheDialogsThatWereReplacedWithoutBeingClosed)
{
    top().onDialogClosed = [&](int id)
    {
        if (id == 2)
            top().SetActiveDialog(3);
    };
    run([&] { top().SetActiveDialog(2); });

    // Closing a2 opens a3 from the handler. Esc on a3 skips the closed a2 and returns to a1, which
    // was replaced while still open.
    play("key Esc", "expect == a3", "key Esc", "expect == a1");
    takeCalls();
    play("key Esc", "expect No application");

    EXPECT_THAT(takeCalls(), IsSupersetOf({"a closed 1 with 2", "a1 deactivate", "a deactivate", "a destroyed"}));
}

TEST_F(Controller, EndsAfterTheCallbackWithItsFirstResultAndBeforeAnyTimer)
{
    ControllerProbe& child = top().addChild(5, "b", 2);
    child.addChild(1, "c", 0);
    // b deletes its dialogs in the middle of its own deactivation, yet b1 and b2 are expected to
    // be destroyed only after a1 has been refreshed.
    child.onDeactivate = [&] { child.DeleteAllDialogs(); };
    top().onChildEnded = [&](int id) { top().DeleteController(id); };
    HALTools::TimerC timer;
    OBS::ObserverC observer([] { calls.emplace_back("timer"); });
    observer.Attach(timer.GetSubject());
    run(
        [&]
        {
            top().SetActiveController(5);
            child.SetActiveController(1);
        });
    takeCalls();

    run(
        [&]
        {
            // Due at once, but expected last: the ending and the destructions it leads to come
            // first.
            timer.StartOnce(0ms);
            child.EndController(7);
            // This second result is dropped and a is told 7. The running c is ended before b and
            // reports 3, the result of a child that was ended from outside.
            child.EndController(8);
            calls.emplace_back("returned");
        });

    EXPECT_THAT(takeCalls(), ElementsAre("returned", "c deactivate", "b child 1 ended with 3", "b1 deactivate",
                                         "b deactivate", "a child 5 ended with 7", "a1 activate", "a1 refresh",
                                         "b1 destroyed", "b2 destroyed", "b destroyed", "c destroyed", "timer"));
}

TEST_F(Controller, AChildWithoutDialogsLeavesScreenAndKeysAndCanRunAgain)
{
    ControllerProbe& child = top().addChild(2, "b", 0);

    run(
        [&]
        {
            top().SetActiveController(2);
            // A repeated activation of the running child adds no call. b has no dialog to show, so
            // a1 is not deactivated and F2 goes to a.
            top().SetActiveController(2);
        });
    play("expect == a1", "key F2");
    run([&] { child.EndController(1); });
    run([&] { top().SetActiveController(2); });

    EXPECT_THAT(takeCalls(), ElementsAre("b activate", "a F2", "b deactivate", "a child 2 ended with 1", "b activate"));
}

TEST_F(Controller, ADialogThatClosedForAChildComesBackAndClosesAgain)
{
    top().addChild(2, "b", 1);
    top().onDialogClosed = [&](int) { top().SetActiveController(2); };

    // The first Esc starts b from the close handler, the second ends b and restores a1, and the
    // third must reach the same handler again.
    play("key Esc", "expect == b1", "key Esc", "expect == a1", "key Esc", "expect == b1");
}

TEST_F(Controller, TheParentsDialogStaysAwayWhenItGoesOnElsewhere)
{
    top().addChild(2, "b", 1);
    // Choosing a2 here forestalls the return to a1, which must then get no call at all.
    top().onChildEnded = [&](int) { top().SetActiveDialog(2); };
    run([&] { top().SetActiveController(2); });
    takeCalls();

    play("key Esc", "expect == a2");

    EXPECT_THAT(takeCalls(), Not(Contains(StartsWith("a1"))));
}

TEST_F(Controller, ActivatingAStrangerEndsTheCallerAfterItsNotification)
{
    ControllerProbe& setup = top().addChild(3, "b", 1);
    OBS::ObserverC observer([] { calls.emplace_back("notified"); });
    observer.Attach(setup.GetSubject());
    setup.onDialogClosed = [&](int)
    {
        // Id 1 belongs to a guard controller and not to a child of b, so this ends b with 2. The
        // end waits for the callback, so the Notify below is still delivered before b1 is
        // deactivated.
        setup.SetActiveController(1);
        setup.GetSubject().Notify(5014, 1);
    };
    EXPECT_TRUE(setup.AddGuardController(1, std::make_unique<GUI::ControllerC>()));
    run([&] { top().SetActiveController(3); });
    takeCalls();

    run([&] { setup.dialogs[1]->Close(5014); });

    EXPECT_THAT(takeCalls(), ElementsAre("b closed 1 with 5014", "notified", "b1 deactivate", "b deactivate",
                                         "a child 3 ended with 2", "a1 activate", "a1 refresh"));
}

TEST_F(Controller, ClosingTheWindowDeactivatesTheInnermostFirstEvenUnderABox)
{
    top().addChild(1, "b", 1);
    run([&] { top().SetActiveController(1); });
    startApplication("c", 1);
    // run() returns while DoModal is still waiting, so switchOff() meets an unfinished callback.
    // The box gives up unconfirmed and its callback completes before c, b and a are deactivated in
    // turn.
    run(
        []
        {
            GUI::MessageDialogC box;
            box.DoModal();
            calls.emplace_back(box.IsConfirmed() ? "confirmed" : "unconfirmed");
        });
    takeCalls();

    switchOff();

    std::erase_if(calls, [](const std::string& call) { return call.ends_with("destroyed"); });
    EXPECT_THAT(calls, ElementsAre("unconfirmed", "c1 deactivate", "c deactivate", "b1 deactivate", "b deactivate",
                                   "a child 1 ended with 3", "a deactivate"));
}

TEST_F(Controller, AnApplicationLiesOverTheCallerAndNotifiesItsResultOnce)
{
    ControllerProbe& other = startApplication("b", 1, 604);
    std::vector<int> results;
    OBS::ObserverC observer([&](int, int value) { results.push_back(value); });
    observer.Attach(GUI::AppManagerC::Instance().GetApplication(604)->GetSubject());

    play("expect == b1");
    // The result of b1 becomes that of the application, which is then destroyed together with
    // other, so that reference must not be used afterwards.
    run([&] { other.dialogs[1]->Close(GUI::Result::Confirm); });
    play("expect == a1");

    EXPECT_THAT(results, ElementsAre(GUI::Result::Confirm));
    EXPECT_EQ(GUI::AppManagerC::Instance().GetApplication(604), nullptr);
    EXPECT_THAT(takeCalls(), Not(Contains(StartsWith("a"))));
}

TEST_F(Controller, FunctionKeysHaveOneOwner)
{
    ControllerProbe& child = top().addChild(1, "b", 1);
    run([&] { top().SetActiveController(1); });
    takeCalls();

    play("key F2");
    // With false the key has no caption and its press is dropped.
    child.SetFunctionKey(Key::F2, {"Hidden", false});
    play("key F2");
    EXPECT_EQ(caption(Key::F2), "");
    // Setting one key of its own gives the dialog the whole row, so F2 now reaches b1 instead of
    // b.
    child.dialogs[1]->SetFunctionKey(Key::F1, {"OK"});
    play("key F2", "expect F1 OK");
    // Returning false swallows a key, so neither F2 nor a closing by Esc is noted.
    child.dialogs[1]->onKey = [](GUI::Key) { return false; };
    play("key F2", "key Esc");

    EXPECT_THAT(takeCalls(), ElementsAre("b F2", "b1 F2"));
}

TEST_F(Controller, AnEscapedExceptionIsShownAndTracedAndTheLoopGoesOn)
{
    ControllerProbe& child = top().addChild(1, "b", 1);
    // Thrown before the probe gets to SetActiveDialog(1), so b1 is not shown and b ends with 3.
    // The int thrown on deactivation does not stop that end.
    child.onActivate = [] { throw std::runtime_error("project not set"); };
    child.onDeactivate = [] { throw 1; };

    run([&] { top().SetActiveController(1); });

    play("expect project not set", "key F1", "key F2");
    EXPECT_THAT(takeCalls(), ElementsAre("b activate", "b deactivate", "a child 1 ended with 3", "a F2"));
    EXPECT_THAT(takeExceptions(), ElementsAre("project not set", "unknown exception"));
    EXPECT_THAT(readFile(state() / "trace.log"), HasSubstr("project not set"));
}

TEST_F(Controller, AStatusTextOutlastsOnlyTheChangeOfDialogThatItAnnounces)
{
    run(
        [&]
        {
            // The text survives the switch made in the same callback and the Down after it. Esc
            // back to a1 is a second change and clears it.
            top().dialogs[1]->ShowMsg("Station set");
            top().SetActiveDialog(2);
        });
    play("key Down", "expect Station set", "key Esc");

    EXPECT_THAT(screen(), Not(HasSubstr("Station set")));
}
