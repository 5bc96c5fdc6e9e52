/*
 * Wraps platform controls in typed handles and offers factories that create, caption and fill
 * them. Constructing a handle already adds its control to the dialog, so the order of the factory
 * calls is the order of the fields. Later changes of layout take controls out and add them again
 * at the bottom, which is why a dialog with changing fields goes through arrangeControls rather
 * than showing single fields.
 */
#include "applications/framework/dialogs/Controls.h"

#include <stdexcept>

namespace QDXApplications
{

namespace
{

GUI::InputType inputTypeOf(ControlType type)
{
    switch (type)
    {
    case ControlType::Distance:
        return GUI::InputType::Distance;
    case ControlType::Angle:
        return GUI::InputType::Angle;
    case ControlType::Integer:
        return GUI::InputType::Integer;
    case ControlType::Choice:
        return GUI::InputType::List;
    case ControlType::Text:
        return GUI::InputType::Text;
    }
    // Reached only by a number cast to ControlType that matches no enumerator. The switch has no
    // default, so a compiler can warn when a new type is left out.
    throw std::runtime_error("invalid guicontrol type");
}

template <class Control>
std::shared_ptr<Control> create(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    auto control = std::make_shared<Control>(dialog, id);
    control->setCaption(caption);
    return control;
}

// Hands the same handle back, so that a factory can wrap another factory's result in a single
// expression.
template <class Control>
std::shared_ptr<Control> readOnly(std::shared_ptr<Control> control)
{
    control->setReadOnly();
    return control;
}

// Compiles only for handles that have acceptOnlyPositive, which are those for distances and
// angles.
template <class Control>
std::shared_ptr<Control> positive(std::shared_ptr<Control> control)
{
    control->acceptOnlyPositive();
    return control;
}

} // namespace

// The input type is worked out before AddCtrl is called, so an invalid type throws with nothing
// added to the dialog. The dialog takes over the control and the handle keeps a mere reference,
// which is not to be used once the dialog is gone.
AbstractBaseControl::AbstractBaseControl(GUI::BaseDialogC& dialog, int id, ControlType type)
    : m_dialog(dialog),
      m_control(dialog.AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(inputTypeOf(type)))),
      m_type(type)
{
    m_control.SetId(id);
}

void AbstractBaseControl::hide()
{
    // Takes the control off the dialog but keeps using the reference: captions and values can
    // still be set while it is hidden, and show() adds the very same control again.
    m_dialog.RemoveCtrl(m_control);
    m_shown = false;
}

void AbstractBaseControl::show()
{
    m_dialog.AddCtrl(m_control);
    m_shown = true;
}

void AbstractBaseControl::setReadOnly()
{
    // A choice list has its own mode for showing a value that cannot be changed; the other types
    // use the read-only mode.
    m_control.GetInput().SetMode(m_type == ControlType::Choice ? GUI::FieldMode::Locked : GUI::FieldMode::ReadOnly);
}

BooleanControl::BooleanControl(GUI::BaseDialogC& dialog, int id) : AbstractBaseControl(dialog, id, ControlType::Choice)
{
    setEntryTexts("True", "False");
}

void BooleanControl::setEntryTexts(const Caption& trueText, const Caption& falseText)
{
    control().GetListInput().AddItem(kFalse, falseText);
    control().GetListInput().AddItem(kTrue, trueText);
}

void ComboboxControl::setItems(const std::vector<Entry>& entries)
{
    // Emptied first, so that an entry no longer offered does not linger from an earlier call.
    // Entries with `offered` false are skipped, which lets callers write a condition into the list
    // itself.
    removeAllItems();
    for (const Entry& entry : entries)
        if (entry.offered)
            addItem(entry.value, entry.text);
}

std::shared_ptr<DistanceControl> createDistanceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    return create<DistanceControl>(dialog, caption, id);
}

std::shared_ptr<DistanceControl> createReadOnlyDistanceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    return readOnly(createDistanceControl(dialog, caption, id));
}

std::shared_ptr<AngleControl> createAngleControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    return create<AngleControl>(dialog, caption, id);
}

std::shared_ptr<DistanceControl> createToleranceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    // Adds only the rule for input; the field stays editable, and its starting value is left to
    // the caller.
    return positive(createDistanceControl(dialog, caption, id));
}

std::shared_ptr<AngleControl> createAngleToleranceControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    return positive(createAngleControl(dialog, caption, id));
}

std::shared_ptr<IntegerControl> createIntegerControl(GUI::BaseDialogC& dialog, const Caption& caption, int id)
{
    return create<IntegerControl>(dialog, caption, id);
}

std::shared_ptr<BooleanControl> createBooleanControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                     const Caption& trueText, const Caption& falseText)
{
    auto control = create<BooleanControl>(dialog, caption, id);
    control->setEntryTexts(trueText, falseText);
    return control;
}

std::shared_ptr<ComboboxControl> createComboboxControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                       const std::vector<ComboboxControl::Entry>& entries)
{
    auto control = create<ComboboxControl>(dialog, caption, id);
    // With the default empty list the field starts without entries, to be filled later through
    // setItems or addItem.
    control->setItems(entries);
    return control;
}

std::shared_ptr<TextControl> createTextControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                               const Caption& text)
{
    auto control = create<TextControl>(dialog, caption, id);
    control->setText(text);
    return control;
}

std::shared_ptr<TextControl> createReadOnlyTextControl(GUI::BaseDialogC& dialog, const Caption& caption, int id,
                                                       const Caption& text)
{
    return readOnly(createTextControl(dialog, caption, id, text));
}

std::shared_ptr<TextLine> createTextLine(GUI::BaseDialogC& dialog, const Caption& text)
{
    auto line = std::make_shared<TextLine>(dialog);
    line->setText(text);
    return line;
}

void arrangeControls(std::initializer_list<ControlPlacement> fields)
{
    // All are hidden first because show() adds at the bottom. With fields A, B and C, where B's
    // condition fails, all three go, then A and C are added in that order. Fields not named stay
    // where they are, above these.
    hideControls(fields);
    for (const ControlPlacement& field : fields)
        if (field.shown)
            field.control.show();
}

void hideControls(std::initializer_list<ControlPlacement> fields)
{
    // Hides each field whatever its `shown` says, so the same list serves both functions.
    for (const ControlPlacement& field : fields)
        field.control.hide();
}

} // namespace QDXApplications
