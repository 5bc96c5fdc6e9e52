#include "applications/framework/dialogs/Controls.h"

#include "platform/gui/ScreenState.h"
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

} // namespace

} // namespace QDXApplications
