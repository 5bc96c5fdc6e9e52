/*
 * Supplies the title and name with which the general application menu serves profile scanning.
 */
#pragma once

#include "applications/framework/dialogs/CApplicationMenu.h"

namespace QDXApplications
{

class CTalVeroMenu : public CApplicationMenu
{
public:
    explicit CTalVeroMenu(CMainModel* model) : CApplicationMenu(model, Text::ScanMenuTitle, "Talvero") {}
};

} // namespace QDXApplications
