#pragma once

#include "platform/base/Observer.h"
#include "platform/gui/Codes.h"
#include "platform/gui/Ctrl.h"
#include "platform/gui/Value.h"

#include <memory>

namespace GUI
{

class LineEditorC;

/// A field: a caption on the left and a typed value on the right.
///
/// Its subject notifies Event::EditStarted, then Event::ValueChanged if a changed value is committed, then
/// Event::EditEnded; a choice list notifies only ValueChanged. What is not a finite number is refused at the field, and
/// so is one that is not above the limit of NumberValueC::AcceptOnlyAbove, each with its own complaint.
class QDX_PLATFORM_EXPORT ComboLineCtrlC : public CtrlC
{
public:
    explicit ComboLineCtrlC(InputType type);
    ~ComboLineCtrlC() override;

    void SetCaption(StringC caption) { m_caption = std::move(caption); }
    /// Whether the unit stands behind a distance or an angle, as it does at first.
    void SetFlag(bool showUnit) { m_showUnit = showUnit; }

    /// The value, of whatever type.
    ValueC& GetInput() const { return *m_value; }
    // Each of these throws std::bad_cast on a field of another kind.
    NumberValueC& GetDistanceInput() const { return dynamic_cast<NumberValueC&>(*m_value); }
    NumberValueC& GetAngleInput() const { return GetDistanceInput(); }
    IntegerValueC& GetIntegerInput() const { return dynamic_cast<IntegerValueC&>(*m_value); }
    TextValueC& GetTextInput() const { return dynamic_cast<TextValueC&>(*m_value); }
    ListValueC& GetListInput() const { return dynamic_cast<ListValueC&>(*m_value); }

    HALTools::SubjectC& GetSubject() { return m_subject; }

private:
    friend class BaseDialogC;

    void Describe(ScreenState& screen) const override;
    bool CanTakeFocus() const override { return m_value->GetMode() == FieldMode::Editable; }
    bool HandleKey(Key key) override;

    bool IsEditing() const { return m_editor || m_markedChoice; }
    void BeginEdit();
    /// False if the entry is refused; the edit then goes on.
    bool CommitEdit();
    void CancelEdit();
    /// Ends the edit as if `typed` had been typed; a choice takes the value of an entry.
    bool CommitEntry(const StringC& typed);
    /// False for a key that leaves the field.
    bool HandleEditKey(Key key);
    bool IsChoice() const { return m_type == InputType::List; }
    /// The value of the entry before (-1) or after (1) another, round the ends.
    int StepChoice(int value, int step) const;
    void Choose(int value);
    StringC GetShownText() const;
    static bool IsRefused(ValueC::Entry entry);
    /// In the status line, until the edit ends.
    void Complain(ValueC::Entry entry);
    void WithdrawComplaint();

    InputType m_type;
    std::unique_ptr<ValueC> m_value;
    StringC m_caption;
    bool m_showUnit = true;
    std::unique_ptr<LineEditorC> m_editor;
    /// While the list of choices is open.
    std::optional<int> m_markedChoice;
    HALTools::SubjectC m_subject;
    /// What the field has said against the last entry, if it still says it.
    StringC m_complaint;
};

} // namespace GUI
