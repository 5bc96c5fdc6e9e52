#include "platform/gui/ComboLineCtrl.h"

#include "platform/base/StatusLine.h"
#include "platform/gui/LineEditor.h"
#include "platform/gui/ScreenState.h"

#include <utility>

namespace GUI
{
namespace
{

std::unique_ptr<ValueC> makeValue(InputType type)
{
    switch (type)
    {
    case InputType::Text:
        return std::make_unique<TextValueC>();
    case InputType::Integer:
        return std::make_unique<IntegerValueC>();
    case InputType::List:
        return std::make_unique<ListValueC>();
    default:
        return std::make_unique<NumberValueC>(type);
    }
}

} // namespace

ComboLineCtrlC::ComboLineCtrlC(InputType type) : m_type(type), m_value(makeValue(type)) {}

ComboLineCtrlC::~ComboLineCtrlC() = default;

StringC ComboLineCtrlC::GetShownText() const
{
    return m_value->IsEmpty() ? StringC() : m_value->Format();
}

void ComboLineCtrlC::Describe(ScreenState& screen) const
{
    ScreenState::Row& row = screen.rows.emplace_back();
    row.caption = m_caption;
    row.text = m_editor ? m_editor->GetText() : GetShownText();
    row.unit = m_showUnit ? UnitOf(m_type) : StringC();
    row.mode = m_value->GetMode();
    row.isNumber = m_type != InputType::Text && !IsChoice();
    if (m_editor)
    {
        row.cursor = m_editor->GetCursor();
        row.textSelected = m_editor->IsSelected();
    }
    if (IsChoice())
    {
        const auto& items = GetListInput().GetItems();
        row.choices = items;
        if (m_markedChoice)
            row.cursor = static_cast<int>(std::distance(items.begin(), items.lower_bound(*m_markedChoice)));
    }
}

bool ComboLineCtrlC::HandleKey(Key key)
{
    if (key == Key::Enter)
        BeginEdit();
    else if (IsChoice() && (key == Key::Left || key == Key::Right))
        Choose(StepChoice(GetListInput().GetValue(), key == Key::Left ? -1 : 1));
    else if (!IsChoice() && (CharacterOf(key) || key == Key::Backspace))
    {
        BeginEdit();
        HandleEditKey(key);
    }
    else
        return false;
    return true;
}

bool ComboLineCtrlC::HandleEditKey(Key key)
{
    const bool isUpOrDown = key == Key::Up || key == Key::Down;
    if (key == Key::Enter)
        CommitEdit();
    else if (key == Key::Esc)
        CancelEdit();
    else if (m_markedChoice && isUpOrDown)
        m_markedChoice = StepChoice(*m_markedChoice, key == Key::Up ? -1 : 1);
    else if (isUpOrDown || key == Key::Tab || IsFunctionKey(key))
        return false;
    else if (m_editor)
        m_editor->Press(key);
    return true;
}

void ComboLineCtrlC::BeginEdit()
{
    if (IsEditing())
        return;
    if (!IsChoice())
    {
        m_editor = std::make_unique<LineEditorC>(GetShownText().Wide());
        m_subject.Notify(Event::EditStarted);
        return;
    }
    const ListValueC& list = GetListInput();
    if (!list.GetItems().empty())
        m_markedChoice = list.GetItems().contains(list.GetValue()) ? list.GetValue() : list.GetItems().begin()->first;
}

bool ComboLineCtrlC::CommitEdit()
{
    if (const std::optional<int> choice = std::exchange(m_markedChoice, std::nullopt))
        Choose(*choice);
    if (!m_editor)
        return true;

    // The text of an untouched field is rounded, and must not come back as its value.
    const auto entry = m_editor->IsTouched() ? m_value->Enter(m_editor->GetText()) : ValueC::Entry::Unchanged;
    if (IsRefused(entry))
    {
        Complain(entry);
        m_editor->SelectAll();
        return false;
    }

    // The edit is over before anyone hears of it, since they answer with StoreValues.
    m_editor.reset();
    WithdrawComplaint();
    if (entry == ValueC::Entry::Changed)
        m_subject.Notify(Event::ValueChanged);
    m_subject.Notify(Event::EditEnded);
    return true;
}

void ComboLineCtrlC::CancelEdit()
{
    m_markedChoice.reset();
    if (!std::exchange(m_editor, nullptr))
        return;
    WithdrawComplaint();
    m_subject.Notify(Event::EditEnded);
}

bool ComboLineCtrlC::CommitEntry(const StringC& typed)
{
    if (IsChoice())
    {
        CancelEdit();
        const ValueC::Entry entry = m_value->Enter(typed);
        if (entry == ValueC::Entry::Changed)
            m_subject.Notify(Event::ValueChanged);
        return !IsRefused(entry);
    }

    BeginEdit();
    if (m_editor)
        m_editor->Replace(typed.Wide());
    const bool accepted = CommitEdit();
    CancelEdit();
    return accepted;
}

int ComboLineCtrlC::StepChoice(int value, int step) const
{
    const auto& items = GetListInput().GetItems();
    if (items.empty())
        return value;
    if (step > 0)
    {
        const auto next = items.upper_bound(value);
        return (next == items.end() ? items.begin() : next)->first;
    }
    const auto current = items.lower_bound(value);
    return std::prev(current == items.begin() ? items.end() : current)->first;
}

bool ComboLineCtrlC::IsRefused(ValueC::Entry entry)
{
    return entry == ValueC::Entry::Refused || entry == ValueC::Entry::BelowLimit;
}

void ComboLineCtrlC::Complain(ValueC::Entry entry)
{
    if (entry == ValueC::Entry::BelowLimit)
        m_complaint = "The value must be above " + GetDistanceInput().FormatLimit();
    else
        m_complaint = m_type == InputType::Integer ? "Enter a whole number" : "Enter a number";
    HALTools::StatusLineC::Instance().Show(m_complaint);
}

void ComboLineCtrlC::WithdrawComplaint()
{
    if (!m_complaint.IsEmpty() && HALTools::StatusLineC::Instance().GetText() == m_complaint)
        HALTools::StatusLineC::Instance().Show({});
    m_complaint = {};
}

void ComboLineCtrlC::Choose(int value)
{
    CommitEntry(StringC::Format("%d", value));
}

} // namespace GUI
