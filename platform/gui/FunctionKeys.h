#pragma once

#include "platform/base/StringC.h"
#include "platform/gui/Key.h"

#include <array>

namespace GUI
{

struct FunctionKeyC
{
    StringC text;
    /// An inactive key is not delivered. A key that was never set is.
    bool active = true;
};

/// The part of a controller, a dialog or a message box that captions and handles F1 to F12.
///
/// The keys belong to the shown dialog once it has set any of them, otherwise to its controller; they never reach a
/// controller above that. A field that is being edited is committed before the handler runs.
class QDX_PLATFORM_EXPORT FunctionKeyEventI
{
public:
    virtual ~FunctionKeyEventI() = default;

    /// `key` is one of F1 to F12.
    void SetFunctionKey(Key key, FunctionKeyC descriptor);
    /// Empty for a key that is inactive.
    StringC GetFunctionKeyCaption(Key key) const;
    bool HasSetFunctionKeys() const { return m_hasSetKeys; }
    /// Shows changed captions without waiting for the running callback to return.
    static void UpdateFunctionKeyBar();

    /// Runs the key's handler unless the key is set inactive.
    virtual void DeliverFunctionKey(Key key);

protected:
    virtual void OnF1() {}
    virtual void OnF2() {}
    virtual void OnF3() {}
    virtual void OnF4() {}
    virtual void OnF5() {}
    virtual void OnF6() {}
    virtual void OnF7() {}
    virtual void OnF8() {}
    virtual void OnF9() {}
    virtual void OnF10() {}
    virtual void OnF11() {}
    virtual void OnF12() {}

private:
    std::array<FunctionKeyC, kFunctionKeyCount> m_bar;
    bool m_hasSetKeys = false;
};

} // namespace GUI
