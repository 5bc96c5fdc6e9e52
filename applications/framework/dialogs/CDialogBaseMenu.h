#pragma once

#include "applications/framework/CMainModelHandler.h"
#include "platform/gui/GraphMenuDialog.h"

#include <optional>

namespace QDXApplications
{

/// A menu of icons. Its subject notifies GUI::Event::ItemChosen with the item's id.
class CDialogBaseMenu : public GUI::GraphMenuDialogC, public CMainModelHandler
{
public:
    struct Item
    {
        int id;
        Text text;
        std::string icon; ///< The name of a drawing in resources/icons/glyphs
    };

    /// Without a title it shows that of its controller.
    CDialogBaseMenu(CMainModel* model, std::optional<Text> title, std::vector<Item> items);

    void selectItem(int id) { SetSelectedItem(id); }

protected:
    /// Takes texts and icons anew, since language and scale may have changed.
    void OnActivate() override;

private:
    void rebuildItems();
    void buildItems();

    std::optional<Text> m_titleToken;
    std::vector<Item> m_entries;
};

} // namespace QDXApplications
