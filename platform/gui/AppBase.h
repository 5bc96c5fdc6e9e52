#pragma once

#include "platform/base/Observer.h"
#include "platform/base/StringC.h"
#include "platform/gui/Codes.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace GUI
{

class BaseDialogC;
class ControllerC;

/// What applications and controllers share: they run child controllers, and they end.
///
/// A parent stays activated while its child runs, with its timers and observers. Once the child shows a dialog, the
/// parent's dialog is hidden, but remains its active one. Nothing is destroyed while a callback is on the stack:
/// ending and deleting take effect after the outermost callback has returned, and before any timer.
class QDX_PLATFORM_EXPORT AppBaseC
{
public:
    AppBaseC(const AppBaseC&) = delete;
    AppBaseC& operator=(const AppBaseC&) = delete;
    virtual ~AppBaseC();

    /// Takes a child, under an id that is free, without running it.
    template <typename Controller>
    Controller& AddController(int id, std::unique_ptr<Controller> child)
    {
        Controller& added = *child;
        AdoptController(id, std::move(child));
        return added;
    }

    /// Activates a child at once; does nothing if it is running. One that has ended can run again. An id that is no
    /// child's ends the caller with Result::Back.
    void SetActiveController(int id);
    /// The child that was activated last of those that run.
    std::optional<int> GetActiveControllerId() const;
    /// Frees the id at once and destroys the child later. The child must not be running.
    void DeleteController(int id);

    /// From the start of its activation to the start of its deactivation.
    bool IsActive() const { return m_active; }

    /// Shown for those dialogs beneath it that have no title of their own.
    void SetTitle(StringC title) { m_title = std::move(title); }
    /// Names the table of texts that LoadText reads.
    void SetTextApplicationId(int applicationId) { m_textApplicationId = applicationId; }
    StringC LoadText(int token) const { return {m_textApplicationId, token}; }

    /// An application notifies Event::ApplicationEnded here; a controller what it likes.
    HALTools::SubjectC& GetSubject() { return m_subject; }

protected:
    /// The child has been deactivated, and may be deleted. Unless this shows a dialog or starts another child, the
    /// active dialog is shown again afterwards.
    virtual void OnChildControllerEnded(int childId, int result);

private:
    friend class ApplicationC;
    friend class AppManagerC;
    friend class ControllerC;
    friend class ScreenC;

    AppBaseC();

    void AdoptController(int id, std::unique_ptr<ControllerC> child);
    void RequestEnd(int result);
    bool EndRequestedChild();
    void EndChild(ControllerC& child);
    void EndChildren();
    AppBaseC& GetRoot();
    ControllerC* FindFrontController() const;
    void ShowFrontDialog();
    void HideShownDialog();
    StringC FindTitle() const;

    AppBaseC* m_parent = nullptr;
    int m_id = 0;
    std::map<int, std::unique_ptr<ControllerC>> m_children;
    std::vector<ControllerC*> m_runningChildren;
    bool m_active = false;
    std::optional<int> m_endResult;
    /// Kept by the root of the tree.
    BaseDialogC* m_shownDialog = nullptr;
    StringC m_title;
    int m_textApplicationId = 0;
    HALTools::SubjectC m_subject;
};

} // namespace GUI
