/*
 * Starts the main controller on a main model made for this run, and closes the application as soon
 * as that controller ends, whatever its result was.
 */
#include "applications/framework/CMainApplication.h"

#include "applications/framework/CMainController.h"

namespace QDXApplications
{

constexpr int kMainController = 1;

CMainApplication::CMainApplication()
{
    SetTextApplicationId(kApplicationId);
    const auto model = std::make_shared<CMainModel>();
    m_model = model.get();
    SetModel(m_model);
}

void CMainApplication::OnStart()
{
    ApplicationC::OnStart();
    AddController(kMainController, std::make_unique<CMainController>(m_model));
}

void CMainApplication::OnChildControllerEnded(int /*childId*/, int /*result*/)
{
    Close(GUI::Result::None);
}

} // namespace QDXApplications
