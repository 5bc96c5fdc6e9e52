#pragma once

#include "applications/framework/dialogs/CDialogBaseMenu.h"

namespace QDXApplications
{

/// The menu of profile scanning and of setting-out.
class CApplicationMenu : public CDialogBaseMenu
{
public:
    enum ItemId : int
    {
        Settings = 1,
        PositionAndMeasure = 2,
        Measure = 3,
        Projects = 4
    };

    /// The names of the two measuring icons begin with `iconPrefix`.
    CApplicationMenu(CMainModel* model, Text title, const std::string& iconPrefix)
        : CDialogBaseMenu(model, title,
                          {{Settings, Text::MenuSettings, "Settings"},
                           {PositionAndMeasure, Text::MenuPositionAndMeasure, iconPrefix + "PositionAndMeasure"},
                           {Measure, Text::MenuMeasure, iconPrefix + "Measure"},
                           {Projects, Text::MenuProjects, "ProjectManagement"}})
    {
    }
};

} // namespace QDXApplications
