#pragma once

#include "platform/gui/Application.h"

namespace GUI
{

/// Owns the running applications.
class QDX_PLATFORM_EXPORT AppManagerC
{
public:
    static AppManagerC& Instance();

    /// Starts an application over the running ones, and returns with its first dialog shown.
    void RunApplication(std::unique_ptr<ApplicationC> application);
    /// The latest running application with that id, or null.
    ApplicationC* GetApplication(int id) const;
    bool HasApplications() const { return !m_applications.empty(); }
    /// Ends every application with Result::Abort: the latest first, and its innermost controller first.
    void CloseAll();

private:
    friend class AppBaseC;
    friend class ScreenC;

    bool EndOneRequested();
    void End(ApplicationC& application, int result);

    std::vector<std::unique_ptr<ApplicationC>> m_applications;
};

} // namespace GUI
