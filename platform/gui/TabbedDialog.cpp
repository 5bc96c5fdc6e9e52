/*
 * Owns a row of page dialogs and shows at most one of them, the one at m_activePage. ShowPage and
 * HidePage both look up that index, so a change of page has to hide, set the index and show, in
 * this order. Refreshing, storing, describing and keys reach a page only while it is shown.
 */
#include "platform/gui/TabbedDialog.h"

#include "platform/base/Loop.h"
#include "platform/gui/ScreenState.h"

#include <algorithm>
#include <utility>

namespace GUI
{

void TabbedDialogC::AdoptPage(std::unique_ptr<BaseDialogC> page, StringC title)
{
    page->m_tabbedDialog = this;
    m_pages.push_back({std::move(page), std::move(title)});
    if (!IsShown())
        return;
    // Calls Init on the earlier pages again as well as on the new one.
    InitPages();
    ShowPage();
}

bool TabbedDialogC::RemovePage(int index)
{
    BaseDialogC* page = GetPage(index);
    if (!page)
        return false;
    page->Hide();
    // The loop takes ownership and destroys the page later, so the erase below removes only an
    // empty pointer and a title.
    HALTools::LoopC::Instance().Dispose(std::move(m_pages[index].page));
    m_pages.erase(m_pages.begin() + index);
    // Keeps the same page in front where possible: with page 2 active, removing page 0 makes the
    // index 1, still the same page. Removing page 2 itself also gives 1, the page before it.
    if (m_activePage > 0 && m_activePage >= index)
        --m_activePage;
    if (IsShown())
        ShowPage();
    return true;
}

BaseDialogC* TabbedDialogC::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index].page.get() : nullptr;
}

BaseDialogC* TabbedDialogC::GetShownPage() const
{
    BaseDialogC* page = GetPage(m_activePage);
    return page && page->IsShown() ? page : nullptr;
}

void TabbedDialogC::SetActivePage(int index)
{
    if (!GetPage(index) || index == m_activePage)
        return;
    const bool wasShown = GetShownPage() != nullptr;
    HidePage();
    const int oldPage = std::exchange(m_activePage, index);
    // With no page shown, only the index changes, and OnPageChanged is not called.
    if (!wasShown)
        return;
    ShowPage();
    OnPageChanged(oldPage, index);
}

void TabbedDialogC::Refresh()
{
    if (BaseDialogC* page = GetShownPage())
        page->Refresh();
}

void TabbedDialogC::StoreValues()
{
    if (BaseDialogC* page = GetShownPage())
        page->StoreValues();
}

void TabbedDialogC::Describe(ScreenState& screen) const
{
    if (const BaseDialogC* page = GetShownPage())
        page->Describe(screen);
    // Set after the page has described itself, so the dialog's title replaces the page's.
    screen.title = m_title;
    for (const Tab& tab : m_pages)
        screen.tabs.push_back(tab.title);
    screen.activeTab = m_activePage;
}

void TabbedDialogC::InitPages()
{
    for (const Tab& tab : m_pages)
        tab.page->Init();
}

void TabbedDialogC::ShowPage()
{
    if (BaseDialogC* page = GetPage(m_activePage); page && !page->IsShown())
        page->Show();
}

void TabbedDialogC::HidePage()
{
    if (BaseDialogC* page = GetShownPage())
        page->Hide();
}

BaseDialogC& TabbedDialogC::GetFrontPage()
{
    BaseDialogC* page = GetShownPage();
    return page ? *page : *this;
}

bool TabbedDialogC::HandleKey(Key key)
{
    BaseDialogC* page = GetShownPage();
    if (!page)
        return false;
    if (key != Key::Tab)
        return page->HandleKey(key);
    // Wraps from the last page to the first. With a single page SetActivePage does nothing, yet
    // the key counts as handled.
    SetActivePage((m_activePage + 1) % GetPageCount());
    return true;
}

} // namespace GUI
