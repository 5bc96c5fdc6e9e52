/*
 * Moves the surveyor between an overview and three selection dialogs, with each closing result
 * deciding the next dialog. The dialogs apply their choices to the main model themselves, so this
 * class passes no data between them. The usual path for a stage is overview, stages, profiles and
 * overview again.
 */
#include "applications/framework/projectmanager/CProjectManagerController.h"

#include "applications/framework/projectmanager/CDlgSelection.h"
#include "applications/framework/projectmanager/CProjectManagerDlgOverview.h"
#include "platform/gui/Hourglass.h"

namespace QDXApplications
{

namespace
{

namespace Dialog
{
enum : int
{
    Overview = 1,
    Stages = 2,
    Profiles = 3,
    Projects = 4
};
} // namespace Dialog

} // namespace

CProjectManagerController::CProjectManagerController(CMainModel* model) : CControllerBase(model)
{
    SetTitle(tokenText(Text::MenuProjects));
}

void CProjectManagerController::OnActivate()
{
    CControllerBase::OnActivate();
    createDialogs();
    // The overview offers little without a project, so the project list comes first then.
    showDialog(getProjectHelper()->projectIsSet() ? Dialog::Overview : Dialog::Projects);
}

void CProjectManagerController::OnDeactivate()
{
    getMainModel()->writePersistentData();
    DeleteAllDialogs();
    CControllerBase::OnDeactivate();
}

void CProjectManagerController::OnDialogClosed(int dialogId, int result)
{
    const bool back = result == GUI::Result::Back;
    switch (dialogId)
    {
    case Dialog::Overview:
        // Any other result, such as a plain confirm, shows no further dialog, and that ends the
        // controller.
        if (result == CProjectManagerDlgOverview::kResultChooseStage)
            showDialog(Dialog::Stages);
        else if (result == CProjectManagerDlgOverview::kResultLoadProject)
            showDialog(Dialog::Projects);
        break;
    case Dialog::Projects:
        // Holds for each result, Back included; the overview can also be shown with no project
        // set.
        showDialog(Dialog::Overview);
        break;
    case Dialog::Stages:
        // Everything except Back goes on to the profiles, even a confirm with no row selected,
        // which then lists those of the stage still current.
        showDialog(back ? Dialog::Overview : Dialog::Profiles);
        break;
    case Dialog::Profiles:
        showDialog(back ? Dialog::Stages : Dialog::Overview);
        break;
    }
}

void CProjectManagerController::createDialogs()
{
    addDialog<CProjectManagerDlgOverview>(Dialog::Overview);
    addDialog<CDlgSelection>(Dialog::Projects, CDlgSelection::Purpose::ProjectFile);
    addDialog<CDlgSelection>(Dialog::Stages, CDlgSelection::Purpose::ConstructionStage);
    addDialog<CDlgSelection>(Dialog::Profiles, CDlgSelection::Purpose::TheoreticalProfile);
}

void CProjectManagerController::showDialog(int id)
{
    const GUI::HourglassC busy;
    SetActiveDialog(id);
}

} // namespace QDXApplications
