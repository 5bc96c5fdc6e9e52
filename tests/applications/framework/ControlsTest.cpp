#include "applications/framework/dialogs/Controls.h"

#include "platform/gui/ScreenState.h"
#include "tests/fixture/PlugInTest.h"
#include "tests/support/Throws.h"

namespace QDXApplications
{

namespace
{

using testing::ElementsAre;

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
    angle->setValue(0.123456789);

    arrangeControls({stop, {angle, false}, distance});
    EXPECT_THAT(fieldsOn(dialog), ElementsAre(3, 2));
    arrangeControls({angle, {distance, false}});
    EXPECT_THAT(fieldsOn(dialog), ElementsAre(3, 1));
    EXPECT_EQ(angle->value(), 0.123456789);
}

TEST(Controls, OfAnUnknownTypeAddNothing)
{
    GUI::StandardDialogC dialog;
    EXPECT_THAT([&] { AbstractBaseControl(dialog, 1, ControlType{5}); },
                QDX::Testing::ThrowsText("invalid guicontrol type"));
    EXPECT_THAT(fieldsOn(dialog), testing::IsEmpty());
}

/// A dialog with tolerances, and how to store its values and show them again.
struct ToleranceDialog
{
    const char* name;
    bool needsStation;
    std::vector<std::string> open;
    std::vector<int> tolerances;
    std::vector<std::string> storeAndShowAgain;

    friend void PrintTo(const ToleranceDialog& dialog, std::ostream* out) { *out << dialog.name; }
};

class ToleranceFields : public QDX::Testing::PlugInTest, public testing::WithParamInterface<ToleranceDialog>
{
};

// A tolerance of 0 or below would fail every point, or let the work blame what is not at fault.
TEST_P(ToleranceFields, RefuseWhatIsNotAboveZeroAndKeepTheirValue)
{
    const ToleranceDialog& dialog = GetParam();
    if (dialog.needsStation)
        setUpStation();
    for (const std::string& line : dialog.open)
        play(line);

    for (const int id : dialog.tolerances)
    {
        const std::string before = field(id);
        for (const char* refused : {"-5", "0"})
            EXPECT_THROW(play("set " + std::to_string(id) + " " + refused), std::runtime_error) << id << refused;
        for (const std::string& line : dialog.storeAndShowAgain)
            play(line);
        EXPECT_EQ(field(id), before) << id;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, ToleranceFields,
    testing::Values(ToleranceDialog{"StationSetup", false, {"choose 3", "choose 1"}, {6, 7}, {"key F1", "choose 1"}},
                    ToleranceDialog{"SettingOutJob",
                                    false,
                                    {"choose 2", "choose 4", "select Tunnel", "key F1", "key F1", "choose 3", "key F3"},
                                    {4},
                                    {"key F1", "key F3"}},
                    // After a profile, by steps of 20 gon. Changing how the range is given stores every field and
                    // shows it again.
                    ToleranceDialog{"Parallels",
                                    true,
                                    {"choose 1", "choose 4", "select kvprx", "key F1", "key F1", "choose 3", "wait",
                                     "key F3", "set 2 20", "key F1", "wait", "key F1", "wait", "key F4"},
                                    {8},
                                    {"set 2 1"}}),
    [](const testing::TestParamInfo<ToleranceDialog>& dialog) { return dialog.param.name; });

} // namespace

} // namespace QDXApplications
