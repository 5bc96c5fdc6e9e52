/*
 * Keeps the menu's items in the order they were added and remembers the selection by id, not by
 * position. Keys and drawing both work from the item that the id leads to at that moment. A choice
 * goes out as a notification and leaves the items and the selection as they are.
 */
#include "platform/gui/GraphMenuDialog.h"

#include "platform/gui/ScreenState.h"

#include <algorithm>

namespace GUI
{

void GraphMenuDialogC::AddItem(ImageC image, ImageC focusImage, StringC text, int id)
{
    m_items.push_back({std::move(image), std::move(focusImage), std::move(text), id});
}

void GraphMenuDialogC::RemoveItem(int id)
{
    std::erase_if(m_items, [&](const Item& item) { return item.id == id; });
}

int GraphMenuDialogC::GetSelectedIndex() const
{
    // An id that is not found gives 0, so a caller must rule out an empty list before indexing
    // with the result.
    const auto item = std::ranges::find(m_items, m_selectedId, &Item::id);
    return item == m_items.end() ? 0 : static_cast<int>(item - m_items.begin());
}

int GraphMenuDialogC::GetSelectedItem() const
{
    return m_items.empty() ? kNoItem : m_items[GetSelectedIndex()].id;
}

void GraphMenuDialogC::StoreValues()
{
    if (!m_items.empty())
        GetSubject().Notify(Event::ItemChosen, GetSelectedItem());
}

void GraphMenuDialogC::Describe(ScreenState& screen) const
{
    BaseDialogC::Describe(screen);
    for (const Item& item : m_items)
    {
        const bool selected = item.id == GetSelectedItem();
        screen.menu.push_back({item.id, item.text, selected ? item.focusImage : item.image, selected});
    }
    screen.functionKeys.front() = "OK";
}

bool GraphMenuDialogC::HandleKey(Key key)
{
    const int count = static_cast<int>(m_items.size());
    if (count == 0)
        return false;

    // Adding count before the remainder wraps at both ends: with 4 items, index -1 becomes 3 and
    // index 4 becomes 0.
    const auto select = [&](int index) { SetSelectedItem(m_items[(index + count) % count].id); };
    // A key that is no digit counts as 0 and fails the range test, as the 0 key does.
    if (const int digit = DigitOf(key).value_or(0); digit >= 1 && digit <= count)
    {
        select(digit - 1);
        StoreValues();
    }
    else if (key == Key::Enter)
        StoreValues();
    else if (key == Key::Left || key == Key::Up)
        select(GetSelectedIndex() - 1);
    else if (key == Key::Right || key == Key::Down)
        select(GetSelectedIndex() + 1);
    else
        return false;
    return true;
}

} // namespace GUI
