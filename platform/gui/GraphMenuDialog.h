#pragma once

#include "platform/gui/Dialog.h"
#include "platform/gui/Image.h"

namespace GUI
{

/// A menu of icons. Enter, a click, the item's digit, F1 or StoreValues chooses an item: the menu stays open and its
/// subject notifies Event::ItemChosen. The menu captions F1 itself; the function keys stay its controller's.
class QDX_PLATFORM_EXPORT GraphMenuDialogC : public BaseDialogC
{
public:
    static constexpr int kNoItem = -1;

    void AddItem(ImageC image, ImageC focusImage, StringC text, int id);
    void RemoveItem(int id);

    /// The selection outlasts removing and adding its item. The first item stands in while there is no such item.
    void SetSelectedItem(int id) { m_selectedId = id; }
    int GetSelectedItem() const;

    /// Chooses the selected item.
    void StoreValues() override;
    void Describe(ScreenState& screen) const override;

private:
    struct Item
    {
        ImageC image;
        ImageC focusImage;
        StringC text;
        int id = 0;
    };

    int GetSelectedIndex() const;
    bool HandleKey(Key key) override;

    std::vector<Item> m_items;
    int m_selectedId = kNoItem;
};

} // namespace GUI
