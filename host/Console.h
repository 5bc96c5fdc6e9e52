#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/Loop.h"
#include "platform/gui/ScreenState.h"

#include <filesystem>
#include <optional>

namespace QDX::Host
{

using Time = HALTools::LoopC::Time;

/// Where the screen is seen and time passes.
class Console
{
public:
    virtual ~Console() = default;

    /// Moves the loop's clock towards `until`. May return early, and may feed in one input of the surveyor's.
    virtual void passTime(std::optional<Time> until) = 0;
    /// See HALTools::LoopDriverI::OnRedraw.
    virtual void redraw() {}
    /// Writes a PNG; false if it cannot.
    virtual bool saveScreenshot(const GUI::ScreenState& /*screen*/, const std::filesystem::path& /*file*/)
    {
        return false;
    }
};

/// Nobody is watching, so time leaps. With nothing left to wait for, it stops the loop.
class HeadlessConsole : public Console
{
public:
    void passTime(std::optional<Time> until) override
    {
        if (until)
            HALTools::LoopC::Instance().AdvanceTo(*until);
        else
            HALTools::LoopC::Instance().Stop();
    }

private:
    GuiPlus::VirtualCalendarC m_calendar{GuiPlus::GetCurrentDateTime()};
};

} // namespace QDX::Host
