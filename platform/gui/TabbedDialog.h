#pragma once

#include "platform/gui/Dialog.h"

namespace GUI
{

/// A dialog of pages, counted from 0, through which Tab leafs.
///
/// Showing it initialises all pages after its own OnInit, and activates the one in front after its own OnActivate.
/// Its OnKey comes before that page's; the function keys are never a page's. So that digits can mean something to
/// the dialog, a field on a page is edited only after Enter or a click.
class QDX_PLATFORM_EXPORT TabbedDialogC : public BaseDialogC
{
public:
    template <typename Page>
    Page& AddPage(std::unique_ptr<Page> page, StringC title)
    {
        Page& added = *page;
        AdoptPage(std::move(page), std::move(title));
        return added;
    }

    /// A page that is filled by one control, such as a map.
    template <typename Ctrl>
    Ctrl& AddCtrlPage(std::unique_ptr<Ctrl> ctrl, StringC title = "Map")
    {
        return AddPage(std::make_unique<StandardDialogC>(), std::move(title)).AddCtrl(std::move(ctrl));
    }

    /// Removes a page and destroys it later. False if there is no such page.
    bool RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    /// Null if there is no such page.
    BaseDialogC* GetPage(int index) const;

    int GetActivePage() const { return m_activePage; }
    /// Ignores a page that does not exist.
    void SetActivePage(int index);

    /// Refreshes the page in front, once it is shown.
    void Refresh() override;
    /// Stores the page in front, once it is shown.
    void StoreValues() override;
    void Describe(ScreenState& screen) const override;

protected:
    /// Another page has been activated and refreshed while the dialog is shown.
    virtual void OnPageChanged(int /*oldPage*/, int /*newPage*/) {}

private:
    struct Tab
    {
        std::unique_ptr<BaseDialogC> page;
        StringC title;
    };

    void AdoptPage(std::unique_ptr<BaseDialogC> page, StringC title);
    BaseDialogC* GetShownPage() const;
    void InitPages() override;
    void ShowPage() override;
    void HidePage() override;
    BaseDialogC& GetFrontPage() override;
    bool HandleKey(Key key) override;

    std::vector<Tab> m_pages;
    int m_activePage = 0;
};

} // namespace GUI
