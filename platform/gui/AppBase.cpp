/*
 * Runs a tree of controllers in which starting is immediate and ending takes two steps. RequestEnd
 * records a result and defers a sweep, which comes back through AppManagerC to EndRequestedChild;
 * EndChild then takes the marked controller down with everything beneath it. m_runningChildren is
 * kept in order of activation, and the front dialog is looked for from its end.
 */
#include "platform/gui/AppBase.h"

#include "platform/base/Loop.h"
#include "platform/base/StatusLine.h"
#include "platform/gui/AppManager.h"
#include "platform/gui/Controller.h"

#include <stdexcept>
#include <utility>

using HALTools::LoopC;

namespace GUI
{

AppBaseC::AppBaseC() = default;
AppBaseC::~AppBaseC() = default;

void AppBaseC::AdoptController(int id, std::unique_ptr<ControllerC> child)
{
    child->m_parent = this;
    child->m_id = id;
    if (!m_children.try_emplace(id, std::move(child)).second)
        throw std::logic_error("controller id in use");
}

void AppBaseC::SetActiveController(int id)
{
    if (!m_active || m_endResult)
        return;
    const auto entry = m_children.find(id);
    if (entry == m_children.end())
        return RequestEnd(Result::Back);

    ControllerC& child = *entry->second;
    if (child.m_active)
        return;
    // Marked and listed before OnActivate, because a controller that is not active can neither
    // start children nor request its end.
    child.m_active = true;
    m_runningChildren.push_back(&child);
    try
    {
        child.OnActivate();
    }
    catch (...)
    {
        // The child stays listed until the deferred sweep ends it, with Abort unless it had
        // already asked for another result.
        child.RequestEnd(Result::Abort);
        throw;
    }
    GetRoot().ShowFrontDialog();
}

std::optional<int> AppBaseC::GetActiveControllerId() const
{
    return m_runningChildren.empty() ? std::nullopt : std::optional(m_runningChildren.back()->m_id);
}

void AppBaseC::DeleteController(int id)
{
    const auto entry = m_children.find(id);
    if (entry == m_children.end())
        return;
    if (entry->second->m_active)
        throw std::logic_error("controller is running");
    LoopC::Instance().Dispose(std::move(m_children.extract(entry).mapped()));
}

void AppBaseC::OnChildControllerEnded(int /*childId*/, int /*result*/) {}

void AppBaseC::RequestEnd(int result)
{
    // The first result stands: after a request with Confirm, a later one with Abort changes
    // nothing.
    if (!m_active || m_endResult)
        return;
    m_endResult = result;
    // The tree is searched afresh for each, since one end may bring about another or destroy the one who asked.
    LoopC::Instance().Defer(
        []
        {
            while (AppManagerC::Instance().EndOneRequested())
            {
            }
        });
}

bool AppBaseC::EndRequestedChild()
{
    for (ControllerC* child : m_runningChildren)
    {
        if (child->m_endResult)
        {
            EndChild(*child);
            // Stops at once, since EndChild has erased from the vector being walked.
            return true;
        }
        if (child->EndRequestedChild())
            return true;
    }
    return false;
}

void AppBaseC::EndChild(ControllerC& child)
{
    const int result = child.m_endResult.value_or(Result::Abort);
    // Stored even when the parent forces the end, so that the child cannot start another
    // controller while its own are being ended.
    child.m_endResult = result;
    child.EndChildren();

    // Each step is a callback of its own: one that throws must not keep the instrument from being restored.
    LoopC& loop = LoopC::Instance();
    loop.Call([&] { child.DropActiveDialog(); });
    // Cleared, and the child unlisted, before the parent is told, so that OnChildControllerEnded
    // can delete the child or run it again.
    child.m_active = false;
    child.m_endResult.reset();
    std::erase(m_runningChildren, &child);
    loop.Call([&] { child.OnDeactivate(); });
    loop.Call([&] { OnChildControllerEnded(child.m_id, result); });
    loop.Call([&] { GetRoot().ShowFrontDialog(); });
}

void AppBaseC::EndChildren()
{
    while (!m_runningChildren.empty())
        EndChild(*m_runningChildren.back());
}

AppBaseC& AppBaseC::GetRoot()
{
    return m_parent ? m_parent->GetRoot() : *this;
}

ControllerC* AppBaseC::FindFrontController() const
{
    for (auto child = m_runningChildren.rbegin(); child != m_runningChildren.rend(); ++child)
    {
        // Deeper controllers come first; a branch without a dialog leaves the choice to the
        // sibling activated before it.
        if (ControllerC* deeper = (*child)->FindFrontController())
            return deeper;
        if ((*child)->m_activeDialog)
            return *child;
    }
    return nullptr;
}

void AppBaseC::ShowFrontDialog()
{
    ControllerC* front = FindFrontController();
    if (!front)
        return;
    // Nothing is brought up while the front controller or a level above it is waiting to end.
    for (const AppBaseC* level = front; level; level = level->m_parent)
        if (level->m_endResult)
            return;

    front->m_activeDialogClosed = false;
    BaseDialogC& dialog = *front->m_activeDialog;
    if (&dialog == m_shownDialog)
        return;
    HideShownDialog();
    HALTools::StatusLineC::Instance().ClearIfStale();
    m_shownDialog = &dialog;
    dialog.Show();
}

void AppBaseC::HideShownDialog()
{
    // Forgotten before Hide runs, so a Hide that throws leaves no stale pointer behind.
    if (BaseDialogC* dialog = std::exchange(m_shownDialog, nullptr))
        LoopC::Instance().Call([&] { dialog->Hide(); });
}

StringC AppBaseC::FindTitle() const
{
    return m_title.IsEmpty() && m_parent ? m_parent->FindTitle() : m_title;
}

} // namespace GUI
