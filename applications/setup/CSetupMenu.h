/*
 * Defines the setup menu by handing the base class an id, a caption and a name string for both
 * entries; it adds no behaviour.
 */
#pragma once

#include "applications/framework/dialogs/CDialogBaseMenu.h"

namespace QDXApplications
{

class CSetupMenu : public CDialogBaseMenu
{
public:
    enum ItemId : int
    {
        Settings = 1,
        Measure = 2
    };

    explicit CSetupMenu(CMainModel* model)
        : CDialogBaseMenu(
              model, Text::SetupMenuTitle,
              {{Settings, Text::MenuSettings, "Settings"}, {Measure, Text::MenuMeasureTargets, "SetupMeasure"}})
    {
    }
};

} // namespace QDXApplications
