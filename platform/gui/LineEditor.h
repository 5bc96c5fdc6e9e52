#pragma once

#include "platform/gui/Key.h"

#include <string>

namespace GUI
{

/// A line of text under the surveyor's fingers. It starts selected, so that the first character replaces it.
class LineEditorC
{
public:
    explicit LineEditorC(std::wstring text) : m_text(std::move(text)), m_cursor(m_text.size()) {}

    /// Characters, Backspace, Left and Right; ignores other keys.
    void Press(Key key);
    void Replace(std::wstring text);
    void SelectAll() { m_selected = true; }

    const std::wstring& GetText() const { return m_text; }
    int GetCursor() const { return static_cast<int>(m_cursor); }
    bool IsSelected() const { return m_selected; }
    bool IsTouched() const { return m_touched; }

private:
    std::wstring m_text;
    std::size_t m_cursor;
    bool m_selected = true;
    bool m_touched = false;
};

} // namespace GUI
