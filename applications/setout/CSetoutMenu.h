/*
 * Gives the common application menu the title of setting-out and the name "Setout".
 */
#pragma once

#include "applications/framework/dialogs/CApplicationMenu.h"

namespace QDXApplications
{

class CSetoutMenu : public CApplicationMenu
{
public:
    explicit CSetoutMenu(CMainModel* model) : CApplicationMenu(model, Text::SetoutMenuTitle, "Setout") {}
};

} // namespace QDXApplications
