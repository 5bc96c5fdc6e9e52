#pragma once

#include "platform/Export.h"
#include "platform/gui/Key.h"

#include <optional>

namespace GUI
{

struct ScreenState;

/// Something on a dialog: a field, a line of text, a list or a map.
class QDX_PLATFORM_EXPORT CtrlC
{
public:
    CtrlC() = default;
    CtrlC(const CtrlC&) = delete;
    CtrlC& operator=(const CtrlC&) = delete;
    virtual ~CtrlC() = default;

    /// The id that OnFocusCtrl reports and a script's "set" names. A field without one goes by its place among the
    /// dialog's fields, counted from 1.
    void SetId(int id) { m_id = id; }
    std::optional<int> GetId() const { return m_id; }

    /// Shows the control's present state without waiting for the running callback to return.
    void Update();

private:
    friend class BaseDialogC;

    virtual void Describe(ScreenState& screen) const = 0;
    virtual bool CanTakeFocus() const { return false; }
    /// True if the key was used.
    virtual bool HandleKey(Key /*key*/) { return false; }

    std::optional<int> m_id;
};

} // namespace GUI
