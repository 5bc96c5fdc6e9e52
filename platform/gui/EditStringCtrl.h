#pragma once

#include "platform/base/StringC.h"
#include "platform/gui/Ctrl.h"

namespace GUI
{

/// A read-only line of text across the dialog.
class QDX_PLATFORM_EXPORT EditStringCtrlC : public CtrlC
{
public:
    explicit EditStringCtrlC(StringC text = {}) : m_text(std::move(text)) {}

    void SetText(StringC text) { m_text = std::move(text); }
    const StringC& GetText() const { return m_text; }
    void Clear() { m_text = {}; }

private:
    void Describe(ScreenState& screen) const override;

    StringC m_text;
};

} // namespace GUI
