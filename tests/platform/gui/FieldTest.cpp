/*
 * Tests how input fields take, check, show and report values. The fixture puts fields on a1 and
 * records the events they send, while its observer stores the dialog's values in the middle of an
 * edit, as a dialog would. Tests type through play() or set values from code, then compare the
 * recorded events with the value that remains. Fields without a given id are addressed as 1, 2 and
 * so on.
 */
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Screen.h"
#include "tests/fixture/Probes.h"

#include <list>
#include <numbers>

using namespace testing;
using namespace QDX::Testing;
using namespace GUI;

namespace
{

class Field : public GuiTest
{
protected:
    DialogProbe<>& dialog() { return *top().dialogs[1]; }

    /// Its observer stores the dialog's values on every change, as real dialogs do.
    ComboLineCtrlC& add(InputType type, std::optional<int> id = std::nullopt)
    {
        auto& added = dialog().AddCtrl(std::make_unique<ComboLineCtrlC>(type));
        if (id)
            added.SetId(*id);
        const auto onEvent = [this](int event, int)
        {
            m_events.push_back(event);
            if (event != Event::EditStarted)
                dialog().StoreValues();
        };
        // The observer is attached at its place in the list, where later additions do not move it
        // as a growing vector would.
        m_observers.emplace_back(onEvent).Attach(added.GetSubject());
        return added;
    }

    std::vector<int> takeEvents() { return std::exchange(m_events, {}); }

private:
    std::list<OBS::ObserverC> m_observers;
    std::vector<int> m_events;
};

} // namespace

TEST_F(Field, NotifiesTheCourseOfAnEditAndKeepsAnUntouchedValueExact)
{
    NumberValueC& distance = add(InputType::Distance).GetDistanceInput();
    distance.SetValue(1.23456);
    // A value set from code notifies nobody.
    EXPECT_THAT(takeEvents(), IsEmpty());

    play("expect 1.235 m", "key Enter", "key Left", "key Enter", "key 9", "key Esc");
    // An edit sends 4 when it opens and 6 when it closes, with a 1 between them if the value
    // changed. Enter on the untouched text keeps 1.23456 rather than the rounded 1.235, and Esc
    // discards the 9.
    EXPECT_THAT(takeEvents(), ElementsAre(4, 6, 4, 6));
    EXPECT_EQ(distance.GetValue(), 1.23456);

    // Builds -25, puts a decimal comma before the 5 and appends a 7 that Backspace removes,
    // leaving -2,5. The 8.0 set meanwhile does not win: storing commits the open entry.
    play("key -", "key 2", "key 5", "key Left", "key ,", "key Right", "key 7");
    input([] { ScreenC::PressKey(Key::Backspace); });
    distance.SetValue(8.0);
    run([&] { dialog().StoreValues(); });
    EXPECT_THAT(takeEvents(), ElementsAre(4, 1, 6));
    EXPECT_EQ(distance.GetValue(), -2.5);

    // The same value again opens and closes an edit, but is no change.
    play("set 1 -2.5");
    EXPECT_THAT(takeEvents(), ElementsAre(4, 6));
}

TEST_F(Field, TakesAnglesInGon)
{
    NumberValueC& angle = add(InputType::Angle).GetAngleInput();

    play("set 1 +100", "expect 100.0000 gon");

    // 100 gon are a quarter of the circle, so the value is kept in radians.
    EXPECT_EQ(angle.GetValue(), std::numbers::pi / 2);
    // A negative value that rounds to zero loses its sign; -0.0006 rounds to -0.001 and keeps it.
    EXPECT_EQ(FormatValue(-0.0004, InputType::Distance, true), "0.000 m");
    EXPECT_EQ(FormatValue(-0.0006, InputType::Distance, false), "-0.001");
}

TEST_F(Field, RefusesWhatIsNotAFiniteNumber)
{
    add(InputType::Distance).GetDistanceInput().SetValue(2.0);
    add(InputType::Integer).GetIntegerInput().SetValue(3);

    // The whole text must be one decimal number, so a trailing unit, a hexadecimal form and an
    // overflow such as 1e999 are refused.
    for (const std::string value : {"", "nan", "inf", "1e999", "1.2.3", "12 m", "+-1", "0x10"})
        EXPECT_THROW(play("set 1 " + value), std::runtime_error) << value;
    // An integer field also refuses a fraction and a number beyond 32 bits.
    for (const std::string value : {"1.5", "99999999999"})
        EXPECT_THROW(play("set 2 " + value), std::runtime_error) << value;

    EXPECT_EQ(field(1) + " " + field(2), "2.000 3");
    EXPECT_THAT(takeEvents(), Not(Contains(Event::ValueChanged)));
}

TEST_F(Field, AFunctionKeyCommitsTheEditOrWaitsForAGoodEntry)
{
    add(InputType::Distance);

    // F2 has to commit the open entry first. As that fails, the key does not reach the controller;
    // after the 5 it does.
    play("key x", "key F2", "expect Enter a number");
    EXPECT_THAT(takeCalls(), IsEmpty());
    play("key 5", "key F2", "expect 5.000 m");
    EXPECT_THAT(screen(), Not(HasSubstr("Enter a number")));
    EXPECT_THAT(takeCalls(), ElementsAre("a F2"));
}

TEST_F(Field, AChoiceRunsByAscendingValueAndKeepsAValueWithoutEntry)
{
    ListValueC& choice = add(InputType::List).GetListInput();
    // With no entries yet, these keys change nothing and send no event.
    play("key Enter", "key Right");
    choice.AddItem(5, "Five");
    choice.AddItem(2, "Two");
    choice.SetValue(3);
    run([&] { dialog().StoreValues(); });
    EXPECT_EQ(field(1), "");
    EXPECT_EQ(choice.GetValue(), 3);

    // From 3, which has no entry, Right goes to the next higher value 5 and then wraps to 2. Esc
    // takes back the Up.
    play("key Right", "expect Five", "key Right", "expect Two", "key Enter", "key Up", "key Esc");
    EXPECT_EQ(choice.GetValue(), 2);
    play("key Enter", "key Down", "key Enter", "set 1 5", "select Two");
    EXPECT_THROW(play("set 1 3"), std::runtime_error);

    // Five, Two, Five by Down and Two by select make four changes; set 1 5 repeats the current
    // value and adds none.
    EXPECT_THAT(takeEvents(), ElementsAre(1, 1, 1, 1));
    EXPECT_EQ(choice.GetValue(), 2);
}

TEST_F(Field, OnlyEditableFieldsTakeTheFocusAndReorderingKeepsIt)
{
    add(InputType::Text, 11).GetInput().SetMode(FieldMode::ReadOnly);
    auto& first = add(InputType::Text, 12);
    add(InputType::Text, 13).GetInput().SetMode(FieldMode::Disabled);
    auto& last = add(InputType::Text, 14);
    std::vector<int> focused;
    dialog().onFocus = [&](int id) { focused.push_back(id); };

    run([&] { top().SetActiveDialog(1); });
    play("key Down", "key Down", "set 14 Bolt 7");
    EXPECT_THROW(play("set 13 x"), std::runtime_error);
    run(
        [&]
        {
            // Removing a field does not destroy it, so the same reference can be added again.
            dialog().RemoveCtrl(first);
            dialog().RemoveCtrl(last);
            dialog().AddCtrl(first);
            dialog().AddCtrl(last);
            top().SetActiveDialog(1);
        });

    // Down passes over the read-only and the disabled field and wraps from 14 to 12. The set moves
    // to 14, and reordering with reactivation announces 14 just once more.
    EXPECT_THAT(focused, ElementsAre(12, 14, 12, 14, 14));
    EXPECT_EQ(field(14), "Bolt 7");
}
