/*
 * Fills the menu base with the three applications. The ids given here come back as the item of the
 * chosen event, by which the main controller picks the child to start.
 */
#pragma once

#include "applications/framework/ApplicationCodes.h"
#include "applications/framework/dialogs/CDialogBaseMenu.h"

namespace QDXApplications
{

class CMainMenu : public CDialogBaseMenu
{
public:
    explicit CMainMenu(CMainModel* model)
        : CDialogBaseMenu(model, std::nullopt,
                          {{Application::ProfileScanning, Text::ProfileScanning, "Talvero"},
                           {Application::Setout, Text::SettingOut, "Setout"},
                           {Application::Setup, Text::StationSetup, "Setup"}})
    {
    }
};

} // namespace QDXApplications
