/*
 * Starts an application and, by default, ends it with its controller's result.
 */
#include "platform/gui/Application.h"

#include "platform/gui/Controller.h"

namespace GUI
{

void ApplicationC::OnChildControllerEnded(int /*childId*/, int result)
{
    Close(result);
}

void ApplicationC::Start()
{
    // Comes first, since SetActiveController and RequestEnd ignore an inactive application.
    m_active = true;
    try
    {
        OnStart();
    }
    catch (...)
    {
        Close(Result::Abort);
        throw;
    }
    if (m_runningChildren.empty() && !m_children.empty())
        SetActiveController(m_children.begin()->first);
}

} // namespace GUI
