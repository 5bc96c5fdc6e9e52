/*
 * Fills an icon menu from the list kept in m_entries, once at construction and again at each
 * activation.
 */
#include "applications/framework/dialogs/CDialogBaseMenu.h"

namespace QDXApplications
{

namespace
{

// "Measure" becomes "MenuIcons/Measure_$SCALEFACTOR$.png". Each entry needs a second drawing for
// the focus, here "MeasureFocus".
GUI::ImageC menuIcon(const std::string& name)
{
    return GuiPlus::GetAppImage(kApplicationId, "MenuIcons/" + name + "_$SCALEFACTOR$.png");
}

} // namespace

CDialogBaseMenu::CDialogBaseMenu(CMainModel* model, std::optional<Text> title, std::vector<Item> items)
    : CMainModelHandler(model), m_titleToken(title), m_entries(std::move(items))
{
    buildItems();
}

void CDialogBaseMenu::OnActivate()
{
    rebuildItems();
    GraphMenuDialogC::OnActivate();
}

void CDialogBaseMenu::rebuildItems()
{
    // The old items go first, as buildItems adds every entry again and would otherwise double the
    // menu.
    for (const Item& item : m_entries)
        RemoveItem(item.id);
    buildItems();
}

void CDialogBaseMenu::buildItems()
{
    if (m_titleToken)
        SetTitle(tokenText(*m_titleToken));
    for (const Item& item : m_entries)
        AddItem(menuIcon(item.icon), menuIcon(item.icon + "Focus"), tokenText(item.text), item.id);
}

} // namespace QDXApplications
