/*
 * Checks dialog fields at two levels. Controls built straight into a dialog are read back through
 * its described screen, and a compile-time constant tells which control types accept a limit. The
 * tolerance fields are tried in the running plug-in, by playing key and script lines and reading
 * field texts and the status line. Each tolerance dialog is one parameter of the same test, which
 * carries the lines that open it and the lines that store its values and show them again.
 */
#include "applications/framework/dialogs/Controls.h"

#include "platform/gui/ScreenState.h"
#include "tests/fixture/PlugInTest.h"
#include "tests/support/Throws.h"

#include <algorithm>

namespace QDXApplications
{

namespace
{

using testing::ElementsAre;

// A row without a field id counts as 0, so a row nobody asked for would show up in the compared
// list as well.
std::vector<int> fieldsOn(const GUI::BaseDialogC& dialog)
{
    GUI::ScreenState screen;
    dialog.Describe(screen);
    std::vector<int> ids;
    for (const GUI::ScreenState::Row& row : screen.rows)
        ids.push_back(row.fieldId.value_or(0));
    return ids;
}

TEST(Controls, AreArrangedInTheGivenOrderAndKeepTheirValuesWhileHidden)
{
    GUI::StandardDialogC dialog;
    const auto angle = createAngleControl(dialog, Text::AngleStep, 1);
    const auto distance = createDistanceControl(dialog, Text::DistanceStep, 2);
    const auto stop = createBooleanControl(dialog, Text::StopAtEnd, 3);
    // So many decimals would give away a value that was rounded to its shown text while the field
    // was hidden.
    angle->setValue(0.123456789);

    arrangeControls({stop, {angle, false}, distance});
    EXPECT_THAT(fieldsOn(dialog), ElementsAre(3, 2));
    // This call does not name the stop control, which keeps its row: the result is 3, 1 and not
    // just 1.
    arrangeControls({angle, {distance, false}});
    EXPECT_THAT(fieldsOn(dialog), ElementsAre(3, 1));
    EXPECT_EQ(angle->value(), 0.123456789);
}

TEST(Controls, OfAnUnknownTypeAddNothing)
{
    GUI::StandardDialogC dialog;
    EXPECT_THAT([&] { AbstractBaseControl(dialog, 1, ControlType{5}); },
                QDX::Testing::ThrowsText("invalid guicontrol type"));
    // The dialog outlives the constructor that threw, so a row added before the throw would be
    // found here.
    EXPECT_THAT(fieldsOn(dialog), testing::IsEmpty());
}

// Only a distance or an angle can be limited; on any other field it would throw at run time.
template <class Control>
constexpr bool kTakesALimit = requires(Control& control)
{
    // This has to compile but is never run. A type without the member makes the constant false
    // instead of breaking the build.
    control.acceptOnlyPositive();
};

TEST(Controls, TakeALimitOnlyWhereTheyHoldANumber)
{
    EXPECT_TRUE(kTakesALimit<DistanceControl>);
    EXPECT_TRUE(kTakesALimit<AngleControl>);
    // If the base accepted a limit, the controls derived from it would offer one too, whatever
    // they hold.
    EXPECT_FALSE(kTakesALimit<AbstractBaseControl>);
    EXPECT_FALSE(kTakesALimit<IntegerControl>);
    EXPECT_FALSE(kTakesALimit<BooleanControl>);
    EXPECT_FALSE(kTakesALimit<ComboboxControl>);
    EXPECT_FALSE(kTakesALimit<TextControl>);
}

/// A tolerance field, and the smallest value it shows.
struct ToleranceField
{
    int id;
    // A text and not a number, because it is typed key by key and compared with the field as
    // shown, trailing digits included.
    const char* smallest;
};

/// A dialog with tolerances, and how to store its values and show them again.
struct ToleranceDialog
{
    // Becomes the end of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    bool needsStation;
    std::vector<std::string> open;
    std::vector<ToleranceField> tolerances;
    // Has to end on the same dialog, because the test goes on there with the next step or field.
    std::vector<std::string> storeAndShowAgain;

    // GoogleTest finds this by the argument's type and prints the name for a failing parameter
    // instead of its bytes.
    friend void PrintTo(const ToleranceDialog& dialog, std::ostream* out) { *out << dialog.name; }
};

class ToleranceFields : public QDX::Testing::PlugInTest, public testing::WithParamInterface<ToleranceDialog>
{
protected:
    /// Types the text into the field and ends the edit with Enter, as the surveyor does.
    void type(int id, const std::string& text)
    {
        // Steps down row by row until the field has the focus. The number of rows bounds the
        // steps, so a field that cannot be reached fails with the screen's text instead of looping
        // for ever.
        for (std::size_t moves = 0; !isFocused(id); ++moves)
        {
            ASSERT_LT(moves, screenState().rows.size()) << "field " << id << " takes no focus\n" << screen();
            play("key Down");
        }
        // The first Enter opens the edit, the last one ends it. Between them each character is a
        // key of its own: "-5" is played as "key -" and "key 5".
        play("key Enter");
        for (const char character : text)
            play(std::string("key ") + character);
        play("key Enter");
    }

    bool isFocused(int id)
    {
        // An empty field id equals no number, so rows without a field never match.
        return std::ranges::any_of(screenState().rows,
                                   [&](const GUI::ScreenState::Row& row) { return row.fieldId == id && row.focused; });
    }

    void storeAndShowAgain()
    {
        for (const std::string& line : GetParam().storeAndShowAgain)
            play(line);
    }
};

// A tolerance of 0 or below would fail every point, or let the work blame what is not at fault.
TEST_P(ToleranceFields, RefuseWhatIsNotAboveZeroSayingSoAndKeepTheirValue)
{
    const ToleranceDialog& dialog = GetParam();
    if (dialog.needsStation)
        setUpStation();
    for (const std::string& line : dialog.open)
        play(line);

    for (const auto& [id, smallest] : dialog.tolerances)
    {
        const std::string before = field(id);
        constexpr const char* kNotAboveZero = "The value must be above 0";
        // Four spellings at or below zero share one complaint, while a text that is no number gets
        // its own.
        for (const auto& [refused, complaint] : {std::pair{"0", kNotAboveZero},
                                                 {"-5", kNotAboveZero},
                                                 {"0.0", kNotAboveZero},
                                                 {"-0.0001", kNotAboveZero},
                                                 {"x", "Enter a number"}})
        {
            SCOPED_TRACE("field " + std::to_string(id) + ": " + refused);
            // A script's entry is refused as the keys are.
            EXPECT_THROW(play("set " + std::to_string(id) + " " + refused), std::runtime_error);
            EXPECT_EQ(field(id), before);
            // By keys a refused entry does not throw: the edit stays open with the typed text, and
            // the status line tells why.
            type(id, refused);
            EXPECT_EQ(screenState().status, complaint);
            EXPECT_EQ(field(id), refused) << "the edit goes on";
            // Gives up the open edit, which clears the status and brings the old value back.
            // Without it the next round would begin inside this edit.
            play("key Esc");
            EXPECT_EQ(screenState().status, "");
            EXPECT_EQ(field(id), before);
        }
        // Shows that the refused entries did not reach the stored value either.
        storeAndShowAgain();
        EXPECT_EQ(field(id), before) << id;

        // The other side of the limit: the smallest value shown is accepted, and storing it must
        // not round it down to 0.
        type(id, smallest);
        EXPECT_EQ(screenState().status, "") << id;
        storeAndShowAgain();
        EXPECT_EQ(field(id), smallest) << id;
    }
}

// Each dialog becomes a test that ends in its name, such as Parallels. StationSetup runs the loop
// for two fields, the others for one.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToleranceFields,
    testing::Values(
        ToleranceDialog{
            "StationSetup", false, {"choose 3", "choose 1"}, {{6, "0.001"}, {7, "0.0001"}}, {"key F1", "choose 1"}},
        ToleranceDialog{"SettingOutJob",
                        false,
                        {"choose 2", "choose 4", "select Tunnel", "key F1", "key F1", "choose 3", "key F3"},
                        {{4, "0.001"}},
                        {"key F1", "key F3"}},
        // After a profile, by steps of 20 gon. Changing how the range is given stores every field and
        // shows it again.
        ToleranceDialog{"Parallels",
                        true,
                        {"choose 1", "choose 4", "select kvprx", "key F1", "key F1", "choose 3", "wait", "key F3",
                         "set 2 20", "key F1", "wait", "key F1", "wait", "key F4"},
                        {{8, "0.001"}},
                        {"set 2 1", "set 2 0"}}),
    [](const testing::TestParamInfo<ToleranceDialog>& dialog) { return dialog.param.name; });

} // namespace

} // namespace QDXApplications
