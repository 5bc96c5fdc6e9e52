#pragma once

#include "platform/gui/Application.h"
#include "platform/gui/Model.h"

namespace QDXApplications
{

class CMainModel;

/// One run of the plug-in, with a main model of its own. It ends when the main menu is left.
class CMainApplication : public GUI::ModelHandlerC, public GUI::ApplicationC
{
public:
    CMainApplication();

private:
    void OnStart() override;
    void OnChildControllerEnded(int childId, int result) override;

    CMainModel* m_model = nullptr;
};

} // namespace QDXApplications
