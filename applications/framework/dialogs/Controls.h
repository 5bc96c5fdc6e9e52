#pragma once

#include "applications/resources/Text.h"
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Dialog.h"
#include "platform/gui/EditStringCtrl.h"

// The fields of the plug-in's dialogs. Each is a handle on a platform control that it adds below the others on its
// dialog. The dialog owns that control, and must outlive the handle's use.
namespace QDXApplications
{

enum class ControlType
{
    Distance = 0,
    Angle = 1,
    Integer = 2,
    Choice = 3,
    Text = 4
};

class AbstractBaseControl
{
public:
    /// Throws std::runtime_error for a type outside the enumeration.
    AbstractBaseControl(GUI::BaseDialogC& dialog, int id, ControlType type);
    virtual ~AbstractBaseControl() = default;

    void setCaption(const Caption& caption) { m_control.SetCaption(caption); }

    void hide();
    /// Below the fields that are showing.
    void show();
    bool isShown() const { return m_shown; }
    /// Redraws it at once.
    void update() { m_control.Update(); }

    /// Greyed: for a field that does not apply.
    void setDisabled() { m_control.GetInput().SetMode(GUI::FieldMode::Disabled); }
    void setReadOnly();
    void setEditable() { m_control.GetInput().SetMode(GUI::FieldMode::Editable); }
    /// Editable if it applies, else greyed.
    void setApplies(bool applies) { applies ? setEditable() : setDisabled(); }

    /// The observer hears of what the surveyor changes, as GUI::ComboLineCtrlC tells it.
    void attachChangeObserver(OBS::ObserverC& observer) { observer.Attach(m_control.GetSubject()); }

protected:
    GUI::ComboLineCtrlC& control() const { return m_control; }

private:
    GUI::BaseDialogC& m_dialog;
    GUI::ComboLineCtrlC& m_control;
    ControlType m_type;
    bool m_shown = true;
};

/// Metres.
class DistanceControl : public AbstractBaseControl
{
public:
    DistanceControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Distance) {}

    void setValue(double metres) { control().GetDistanceInput().SetValue(metres); }
    double value() const { return control().GetDistanceInput().GetValue(); }
    /// Shows no value.
    void clearValue() { control().GetInput().Clear(); }
    /// Shows the value if it is known, else none.
    void setValueIf(bool known, double metres) { known ? setValue(metres) : clearValue(); }
    void setControlFlag(bool showUnit) { control().SetFlag(showUnit); }
    /// For a tolerance: refuses 0 and below, saying that it must be above 0, and keeps the value it had.
    void acceptOnlyPositive() { control().GetDistanceInput().AcceptOnlyAbove(0.0); }
};

/// Radians, shown in gon.
class AngleControl : public AbstractBaseControl
{
public:
    AngleControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Angle) {}

    void setValue(double radians) { control().GetAngleInput().SetValue(radians); }
    double value() const { return control().GetAngleInput().GetValue(); }
    /// As DistanceControl::acceptOnlyPositive.
    void acceptOnlyPositive() { control().GetAngleInput().AcceptOnlyAbove(0.0); }
};

class IntegerControl : public AbstractBaseControl
{
public:
    IntegerControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Integer) {}

    void setValue(int number) { control().GetIntegerInput().SetValue(number); }
    int value() const { return control().GetIntegerInput().GetValue(); }
};

class BooleanControl : public AbstractBaseControl
{
public:
    BooleanControl(GUI::BaseDialogC& dialog, int id);

    void setEntryTexts(const Caption& trueText, const Caption& falseText);
    void setValue(bool flag) { control().GetListInput().SetValue(flag ? kTrue : kFalse); }
    bool value() const { return control().GetListInput().GetValue() == kTrue; }

private:
    static constexpr int kFalse = 0;
    static constexpr int kTrue = 1;
};

/// What stands behind an entry of a choice list: an int, or any enumerator.
struct ChoiceValue
{
    template <typename Value>
    requires std::is_integral_v<Value> || std::is_enum_v<Value> ChoiceValue(Value value)
        : number(static_cast<int>(value))
    {
    }

    int number;
};

/// Lists its entries by ascending value. A value without an entry shows blank and reads back unchanged.
class ComboboxControl : public AbstractBaseControl
{
public:
    struct Entry
    {
        ChoiceValue value;
        Caption text;
        bool offered = true;
    };

    ComboboxControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Choice) {}

    /// In place of all it had.
    void setItems(const std::vector<Entry>& entries);
    void removeAllItems() { control().GetListInput().RemoveAllItems(); }
    void addItem(ChoiceValue entry, const Caption& text) { control().GetListInput().AddItem(entry.number, text); }
    /// Adds the entry if it is missing.
    void replaceItem(ChoiceValue entry, const Caption& text) { addItem(entry, text); }

    void setValue(ChoiceValue entry) { control().GetListInput().SetValue(entry.number); }
    template <typename Value = int>
    Value value() const
    {
        return static_cast<Value>(control().GetListInput().GetValue());
    }
};

class TextControl : public AbstractBaseControl
{
public:
    TextControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Text) {}

    void setText(const Caption& text) { control().GetTextInput().SetText(text); }
    StringC text() const { return control().GetTextInput().GetText(); }
};

/// A line of text across the dialog, without a caption.
class TextLine
{
public:
    explicit TextLine(GUI::BaseDialogC& dialog) : m_control(dialog.AddCtrl(std::make_unique<GUI::EditStringCtrlC>())) {}

    void setText(const Caption& text) { m_control.SetText(text); }
    StringC text() const { return m_control.GetText(); }
    void clear() { m_control.Clear(); }

private:
    GUI::EditStringCtrlC& m_control;
};

/// What a field or a line shows where there is nothing to show.
constexpr const char* kNoValue = "---";

std::shared_ptr<DistanceControl> createDistanceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id);
std::shared_ptr<DistanceControl> createReadOnlyDistanceControl(GUI::BaseDialogC& dialog, const Caption& caption,
                                                               int id);
std::shared_ptr<AngleControl> createAngleControl(GUI::BaseDialogC& dialog, const Caption& caption, int id);
/// A tolerance, which is only a tolerance above 0: see acceptOnlyPositive.
std::shared_ptr<DistanceControl> createToleranceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id);
std::shared_ptr<AngleControl> createAngleToleranceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id);
std::shared_ptr<IntegerControl> createIntegerControl(GUI::BaseDialogC& dialog, const Caption& caption, int id);
std::shared_ptr<BooleanControl> createBooleanControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                     const Caption& trueText = Text::Yes,
                                                     const Caption& falseText = Text::No);
/// `createComboboxControl(*this, Text::StepBy, Field::Mode, {{Mode::Angle, Text::Angle}, {Mode::Distance, ...}})`
std::shared_ptr<ComboboxControl> createComboboxControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                       const std::vector<ComboboxControl::Entry>& entries = {});
std::shared_ptr<TextControl> createTextControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                               const Caption& text = {});
std::shared_ptr<TextControl> createReadOnlyTextControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                       const Caption& text = {});
std::shared_ptr<TextLine> createTextLine(GUI::BaseDialogC& dialog, const Caption& text = {});

/// A field of a dialog whose fields depend on a setting.
struct ControlPlacement
{
    template <class Control>
    ControlPlacement(const std::shared_ptr<Control>& field, bool isShown = true) : control(*field), shown(isShown)
    {
    }

    AbstractBaseControl& control;
    bool shown;
};

/// Shows the fields in this order, below those it does not name, and hides those whose condition fails:
/// `arrangeControls({m_stepMode, {m_angleStep, byAngle}, {m_distanceStep, !byAngle}, m_direction})`.
void arrangeControls(std::initializer_list<ControlPlacement> fields);
void hideControls(std::initializer_list<ControlPlacement> fields);

} // namespace QDXApplications
