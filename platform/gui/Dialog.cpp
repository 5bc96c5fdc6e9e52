#include "platform/gui/Dialog.h"

#include "platform/base/Loop.h"
#include "platform/base/StatusLine.h"
#include "platform/gui/ComboLineCtrl.h"
#include "platform/gui/Controller.h"
#include "platform/gui/ScreenState.h"

#include <algorithm>
#include <utility>

namespace GUI
{
namespace
{

ComboLineCtrlC* asField(CtrlC* ctrl)
{
    return dynamic_cast<ComboLineCtrlC*>(ctrl);
}

} // namespace

BaseDialogC::BaseDialogC() = default;
BaseDialogC::~BaseDialogC() = default;

void BaseDialogC::ShowMsg(StringC text)
{
    HALTools::StatusLineC::Instance().Show(std::move(text));
}

void BaseDialogC::AddCtrl(CtrlC& ctrl)
{
    std::erase(m_ctrls, &ctrl);
    m_ctrls.push_back(&ctrl);
}

void BaseDialogC::RemoveCtrl(CtrlC& ctrl)
{
    if (ComboLineCtrlC* field = asField(&ctrl))
        field->CancelEdit();
    std::erase(m_ctrls, &ctrl);
}

void BaseDialogC::RemoveAllCtrls()
{
    CancelEdit();
    m_ctrls.clear();
    m_focus = nullptr;
    m_reportedFocus = nullptr;
    for (auto& ctrl : std::exchange(m_ownedCtrls, {}))
        HALTools::LoopC::Instance().Dispose(std::move(ctrl));
}

void BaseDialogC::Close(int result)
{
    if (m_tabbedDialog)
        m_tabbedDialog->Close(result);
    else if (m_controller)
        m_controller->CloseDialog(*this, result);
}

void BaseDialogC::Refresh()
{
    HALTools::LoopC::Instance().Redraw();
}

void BaseDialogC::StoreValues()
{
    if (!CommitEdit())
        CancelEdit();
}

void BaseDialogC::Init()
{
    if (!m_initialised)
        OnInit();
    m_initialised = true;
    InitPages();
}

void BaseDialogC::Show()
{
    Init();
    m_shown = true;
    OnActivate();
    if (!m_shown)
        return;
    ShowPage();
    Refresh();
    m_reportedFocus = nullptr;
    ReportFocus();
}

void BaseDialogC::Hide()
{
    if (!std::exchange(m_shown, false))
        return;
    CancelEdit();
    HidePage();
    OnDeactivate();
}

void BaseDialogC::Describe(ScreenState& screen) const
{
    screen.title = m_title;
    screen.subTitle = m_subTitle;
    const CtrlC* focus = GetFocus();
    for (CtrlC* ctrl : m_ctrls)
    {
        ctrl->Describe(screen);
        if (!asField(ctrl))
            continue;
        screen.rows.back().fieldId = GetCtrlId(*ctrl);
        screen.rows.back().focused = ctrl == focus;
    }
}

void BaseDialogC::PressKey(Key key)
{
    BaseDialogC& page = GetFrontPage();
    if (ComboLineCtrlC* field = page.GetEditedField())
    {
        if (field->HandleEditKey(key) || !field->CommitEdit() || !m_shown)
            return;
    }
    else if (!OnKey(key) || (&page != this && !page.OnKey(key)))
        return;

    if (IsFunctionKey(key))
        GetKeyOwner().DeliverFunctionKey(key);
    else if (key == Key::Esc)
        Close(Result::Back);
    else
        HandleKey(key);
}

bool BaseDialogC::HandleKey(Key key)
{
    if (m_tabbedDialog && CharacterOf(key))
        return false;
    if (CtrlC* focus = GetFocus(); focus && focus->HandleKey(key))
        return true;
    if (key != Key::Up && key != Key::Down)
        return false;
    MoveFocus(key == Key::Up ? -1 : 1);
    return true;
}

FunctionKeyEventI& BaseDialogC::GetKeyOwner()
{
    if (HasSetFunctionKeys() || !m_controller)
        return *this;
    return *m_controller;
}

CtrlC* BaseDialogC::GetFocus() const
{
    // The wish outlasts taking the control off and putting it back, which is how dialogs reorder their fields.
    if (std::ranges::count(m_ctrls, m_focus) > 0 && m_focus->CanTakeFocus())
        return m_focus;
    const auto first = std::ranges::find_if(m_ctrls, &CtrlC::CanTakeFocus);
    return first == m_ctrls.end() ? nullptr : *first;
}

void BaseDialogC::SetFocus(CtrlC& ctrl)
{
    m_focus = &ctrl;
    ReportFocus();
}

void BaseDialogC::MoveFocus(int step)
{
    std::vector<CtrlC*> stops;
    std::ranges::copy_if(m_ctrls, std::back_inserter(stops), &CtrlC::CanTakeFocus);
    if (stops.empty())
        return;
    const auto current = std::ranges::find(stops, GetFocus()) - stops.begin();
    SetFocus(*stops[(current + step + std::ssize(stops)) % std::ssize(stops)]);
}

void BaseDialogC::ReportFocus()
{
    const CtrlC* focus = GetFocus();
    if (std::exchange(m_reportedFocus, focus) != focus && focus)
        OnFocusCtrl(GetCtrlId(*focus));
}

int BaseDialogC::GetCtrlId(const CtrlC& ctrl) const
{
    const auto fieldsAbove = std::count_if(m_ctrls.begin(), std::ranges::find(m_ctrls, &ctrl), asField);
    return ctrl.GetId().value_or(static_cast<int>(fieldsAbove) + 1);
}

ComboLineCtrlC* BaseDialogC::GetEditedField() const
{
    for (CtrlC* ctrl : m_ctrls)
        if (ComboLineCtrlC* field = asField(ctrl); field && field->IsEditing())
            return field;
    return nullptr;
}

bool BaseDialogC::CommitEdit()
{
    ComboLineCtrlC* field = GetEditedField();
    return !field || field->CommitEdit();
}

void BaseDialogC::CancelEdit()
{
    if (ComboLineCtrlC* field = GetEditedField())
        field->CancelEdit();
}

ComboLineCtrlC* BaseDialogC::FocusField(int id)
{
    const ComboLineCtrlC* edited = GetEditedField();
    if (edited && GetCtrlId(*edited) != id && !CommitEdit())
        return nullptr;
    for (CtrlC* ctrl : m_ctrls)
    {
        ComboLineCtrlC* field = asField(ctrl);
        if (field && field->CanTakeFocus() && GetCtrlId(*field) == id)
        {
            SetFocus(*field);
            return field;
        }
    }
    return nullptr;
}

void BaseDialogC::ClickField(int id)
{
    if (ComboLineCtrlC* field = FocusField(id))
        field->BeginEdit();
}

bool BaseDialogC::EnterValue(int id, const StringC& typed)
{
    ComboLineCtrlC* field = FocusField(id);
    return field && field->CommitEntry(typed);
}

} // namespace GUI
