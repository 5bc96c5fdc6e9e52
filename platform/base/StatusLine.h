#pragma once

#include "platform/base/StringC.h"

namespace HALTools
{

/// The screen's one line of status text. A text stays until the next one, or until a later callback than its own
/// brings up a dialog: what a dialog says as it closes is read on the one that follows, and what goes wrong at
/// switching on is read on the first.
class QDX_PLATFORM_EXPORT StatusLineC
{
public:
    static StatusLineC& Instance();

    void Show(StringC text);
    const StringC& GetText() const { return m_text; }
    void ClearIfStale();

private:
    StringC m_text;
    unsigned m_turn = 0;
};

} // namespace HALTools
