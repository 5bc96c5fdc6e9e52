/*
 * Exercises observers, timers and the loop that runs them. Timers notify through subjects,
 * observers turn the notification into a callback, and the loop decides when timers and deferred
 * work get their turn. Each test collects the callbacks in a string or vector, so both their order
 * and their number are checked.
 */
#include "platform/base/Loop.h"

#include "platform/base/Timer.h"

#include <gmock/gmock.h>

using namespace std::chrono_literals;
using HALTools::LoopC;
using HALTools::SubjectC;
using HALTools::TimerC;
using OBS::ObserverC;

// An observer listens to one subject at a time. The event 1 from the first subject is lost, and
// attaching twice to the second still gives a single 20 + 2 = 22.
TEST(Observer, AttachingAgainReplaces)
{
    SubjectC first;
    SubjectC second;
    std::vector<int> heard;
    ObserverC observer([&](int event, int value) { heard.push_back(event + value); });

    observer.Attach(first);
    observer.Attach(second);
    observer.Attach(second);
    first.Notify(1);
    second.Notify(20, 2);

    EXPECT_THAT(heard, testing::ElementsAre(22));
}

TEST(Observer, MayDisconnectAnythingInsideANotification)
{
    auto subject = std::make_unique<SubjectC>();
    std::string heard;
    // Declared empty beforehand so that the callback can capture it and destroy its own observer.
    std::unique_ptr<ObserverC> first;
    auto second = std::make_unique<ObserverC>([&] { heard += "2"; });
    ObserverC third(
        [&]
        {
            heard += "3";
            subject.reset();
        });
    ObserverC fourth([&] { heard += "4"; });
    first = std::make_unique<ObserverC>(
        [&]
        {
            // Destroys the observer whose callback is running; the callback must still be able to
            // finish and add its "1".
            first.reset();
            second.reset();
            heard += "1";
        });
    for (ObserverC* observer : {first.get(), second.get(), &third, &fourth})
        observer->Attach(*subject);

    // The first callback removes the second observer before its turn, and the third destroys the
    // subject before the fourth is reached, which leaves "13".
    subject->Notify(0);

    EXPECT_EQ(heard, "13");
}

TEST(Timer, FiresInOrderUntilStoppedOrDestroyed)
{
    LoopC& loop = LoopC::Instance();
    std::string heard;
    TimerC repeating;
    TimerC once;
    ObserverC onRepeat([&] { heard += "r"; });
    ObserverC onOnce([&] { heard += "o"; });
    onRepeat.Attach(repeating.GetSubject());
    onOnce.Attach(once.GetSubject());

    repeating.Start(200ms);
    once.StartOnce(10ms);
    // Starting again replaces the 10 ms. The repeating timer fires at 200, 400 and 600 and this
    // one at 300, hence "rorr"; a timer due exactly at the end of the run still fires.
    once.StartOnce(300ms);
    // Destroyed at the end of this statement, so its pending shot must vanish with it.
    std::make_unique<TimerC>()->StartOnce(5ms);
    loop.RunFor(600ms);
    EXPECT_EQ(heard, "rorr");
    EXPECT_FALSE(loop.HasOneShotTimer());

    repeating.Stop();
    EXPECT_EQ(loop.GetNextDueTime(), std::nullopt);
}

TEST(Loop, DefersToTheEndOfTheOutermostCallback)
{
    LoopC& loop = LoopC::Instance();
    std::string order;
    TimerC timer;
    ObserverC observer([&] { order += "timer"; });
    observer.Attach(timer.GetSubject());

    loop.Call(
        [&]
        {
            timer.StartOnce(0ms);
            // The inner call ends first but must not run the deferred work, which waits for the
            // outer one. The timer, although due at once, waits for the loop to run.
            loop.Call([&] { loop.Defer([&] { order += "deferred "; }); });
            order += "outer ";
        });
    loop.RunFor(0ms);

    EXPECT_EQ(order, "outer deferred timer");
}
