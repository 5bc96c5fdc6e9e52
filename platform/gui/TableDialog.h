#pragma once

#include "platform/gui/Dialog.h"
#include "platform/gui/ListMultiColCtrl.h"

#include <concepts>

namespace GUI
{

/// A dialog that is filled by one list.
class QDX_PLATFORM_EXPORT TableDialogC : public BaseDialogC
{
public:
    /// Takes the list, in place of any earlier one.
    template <std::derived_from<ListMultiColCtrlC> List>
    List& SetListCtrl(std::unique_ptr<List> list)
    {
        RemoveAllCtrls();
        return AddCtrl(std::move(list));
    }
};

} // namespace GUI
