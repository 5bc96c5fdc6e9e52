#pragma once

#include "platform/gui/AppBase.h"

namespace GUI
{

/// The root of a tree of controllers. A later application lies over an earlier one without hiding its dialog. At
/// its end it notifies Event::ApplicationEnded with its result, once, and is destroyed.
class QDX_PLATFORM_EXPORT ApplicationC : public AppBaseC
{
public:
    ApplicationC() = default;

    void SetApplicationId(int id) { m_id = id; }
    int GetApplicationId() const { return m_id; }

    /// Asks to end, as ControllerC::EndController does.
    void Close(int result) { RequestEnd(result); }

protected:
    /// Adds the controllers. The one with the lowest id is activated afterwards.
    virtual void OnStart() {}
    /// Closes the application with the controller's result.
    void OnChildControllerEnded(int childId, int result) override;

private:
    friend class AppManagerC;

    void Start();
};

} // namespace GUI
