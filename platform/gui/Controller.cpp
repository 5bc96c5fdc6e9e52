#include "platform/gui/Controller.h"

#include "platform/base/Loop.h"
#include "platform/gui/GraphMenuDialog.h"

#include <stdexcept>
#include <utility>

namespace GUI
{

ControllerC::ControllerC() = default;
ControllerC::~ControllerC() = default;

void ControllerC::AdoptDialog(int id, std::unique_ptr<BaseDialogC> dialog)
{
    dialog->m_controller = this;
    dialog->m_id = id;
    if (!m_dialogs.try_emplace(id, std::move(dialog)).second)
        throw std::logic_error("dialog id in use");
}

void ControllerC::SetActiveDialog(int id)
{
    const auto entry = m_dialogs.find(id);
    if (entry == m_dialogs.end())
        throw std::logic_error("no such dialog");

    if (m_activeDialog && !m_activeDialogClosed)
        m_replacedDialogs.push_back(m_activeDialog->m_id);
    std::erase(m_replacedDialogs, id);

    HideActiveDialog();
    m_activeDialog = entry->second.get();
    m_activeDialogClosed = false;
    GetRoot().ShowFrontDialog();
}

std::optional<int> ControllerC::GetActiveDialogId() const
{
    return m_activeDialog ? std::optional(m_activeDialog->m_id) : std::nullopt;
}

void ControllerC::DeleteAllDialogs()
{
    DropActiveDialog();
    for (auto& [id, dialog] : std::exchange(m_dialogs, {}))
        HALTools::LoopC::Instance().Dispose(std::move(dialog));
    if (IsActive())
        GetRoot().ShowFrontDialog();
}

bool ControllerC::AddGuardController(int id, std::unique_ptr<ControllerC> guard)
{
    return guard && m_guards.try_emplace(id, std::move(guard)).second;
}

void ControllerC::OnDialogClosed(int /*dialogId*/, int /*result*/) {}

void ControllerC::OnF1()
{
    if (auto* menu = dynamic_cast<GraphMenuDialogC*>(m_activeDialog))
        menu->StoreValues();
}

void ControllerC::CloseDialog(BaseDialogC& dialog, int result)
{
    if (!IsActive() || m_endResult || &dialog != m_activeDialog || m_activeDialogClosed)
        return;

    const std::size_t childrenBefore = m_runningChildren.size();
    m_activeDialogClosed = true;
    try
    {
        OnDialogClosed(dialog.m_id, result);
    }
    catch (...)
    {
        // It is still on the screen, and the surveyor must be able to leave it.
        m_activeDialogClosed = false;
        throw;
    }

    const bool wentOn = !m_activeDialogClosed || m_runningChildren.size() > childrenBefore || m_endResult;
    if (wentOn)
        return;
    if (m_replacedDialogs.empty())
        EndController(result);
    else
        SetActiveDialog(m_replacedDialogs.back());
}

void ControllerC::HideActiveDialog()
{
    if (GetRoot().m_shownDialog == m_activeDialog)
        GetRoot().HideShownDialog();
}

void ControllerC::DropActiveDialog()
{
    HideActiveDialog();
    m_activeDialog = nullptr;
    m_replacedDialogs.clear();
}

} // namespace GUI
