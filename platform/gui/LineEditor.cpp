/*
 * Applies keys to a text and its caret, which stays between 0 and the length of the text.
 */
#include "platform/gui/LineEditor.h"

#include <algorithm>

namespace GUI
{

void LineEditorC::Press(Key key)
{
    if (const std::optional<wchar_t> character = CharacterOf(key))
    {
        // This also sets the caret to 0, so the insertion below stays in range.
        if (m_selected)
            Replace({});
        m_text.insert(m_cursor++, 1, *character);
        m_touched = true;
    }
    else if (key == Key::Backspace && m_cursor > 0)
    {
        m_text.erase(--m_cursor, 1);
        m_touched = true;
    }
    else if (key == Key::Left && m_cursor > 0)
        --m_cursor;
    else if (key == Key::Right)
        m_cursor = std::min(m_cursor + 1, m_text.size());
    // Any key ends the selection, even one that is otherwise ignored.
    m_selected = false;
}

void LineEditorC::Replace(std::wstring text)
{
    m_text = std::move(text);
    m_cursor = m_text.size();
    m_touched = true;
}

} // namespace GUI
