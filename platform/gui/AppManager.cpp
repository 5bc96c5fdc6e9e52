/*
 * Holds the running applications in order of start and ends them on request. A request made
 * anywhere in a tree leads to EndOneRequested, which handles a single end per call and is repeated
 * until it returns false. The search starts with the latest application.
 */
#include "platform/gui/AppManager.h"

#include "platform/base/Loop.h"

#include <algorithm>

using HALTools::LoopC;

namespace GUI
{

AppManagerC& AppManagerC::Instance()
{
    // The applications' timers need the loop until they are destroyed, so it must be the older of the two.
    LoopC::Instance();
    static AppManagerC manager;
    return manager;
}

void AppManagerC::RunApplication(std::unique_ptr<ApplicationC> application)
{
    ApplicationC& started = *m_applications.emplace_back(std::move(application));
    LoopC::Instance().Call([&] { started.Start(); });
}

ApplicationC* AppManagerC::GetApplication(int id) const
{
    const auto found = std::find_if(m_applications.rbegin(), m_applications.rend(),
                                    [&](const auto& application) { return application->GetApplicationId() == id; });
    return found == m_applications.rend() ? nullptr : found->get();
}

void AppManagerC::CloseAll()
{
    LoopC::Instance().Call(
        [&]
        {
            // Close only records the result and defers the ending, so the list does not change
            // under this loop.
            for (const auto& application : m_applications)
                application->Close(Result::Abort);
        });
}

bool AppManagerC::EndOneRequested()
{
    for (auto entry = m_applications.rbegin(); entry != m_applications.rend(); ++entry)
    {
        ApplicationC& application = **entry;
        if (application.m_endResult)
        {
            End(application, *application.m_endResult);
            return true;
        }
        if (application.EndRequestedChild())
            return true;
    }
    return false;
}

void AppManagerC::End(ApplicationC& application, int result)
{
    // The result is still set here, so the Close that each ending child brings about by default
    // has no effect.
    application.EndChildren();
    application.m_active = false;

    const auto entry = std::ranges::find(m_applications, &application, &std::unique_ptr<ApplicationC>::get);
    // Off the list before observers are notified, so one of them can start the same id again;
    // destruction comes later, which keeps the reference usable.
    LoopC::Instance().Dispose(std::move(*entry));
    m_applications.erase(entry);
    LoopC::Instance().Call([&] { application.GetSubject().Notify(Event::ApplicationEnded, result); });
}

} // namespace GUI
