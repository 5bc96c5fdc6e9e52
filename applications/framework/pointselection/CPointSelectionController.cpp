/*
 * Runs the job list first and the point list second, carrying the confirmed job from one to the
 * other. Leaving the point list without a decision leads back to the jobs. A confirmed point, or a
 * job that yields none, opens no further dialog.
 */
#include "applications/framework/pointselection/CPointSelectionController.h"

#include "applications/framework/pointselection/CDlgDBSelection.h"
#include "applications/framework/pointselection/CDlgPointSelection.h"

namespace QDXApplications
{

namespace
{

namespace Dialog
{
enum : int
{
    Jobs = 1,
    Points = 2
};
} // namespace Dialog

} // namespace

void CPointSelectionController::OnActivate()
{
    CControllerBase::OnActivate();
    createDialogs();
    SetActiveDialog(Dialog::Jobs);
}

void CPointSelectionController::createDialogs()
{
    m_pDbDialog = &addDialog<CDlgDBSelection>(Dialog::Jobs);
    m_pPointDialog = &addDialog<CDlgPointSelection>(Dialog::Points);
}

void CPointSelectionController::OnDeactivate()
{
    DeleteAllDialogs();
    CControllerBase::OnDeactivate();
}

void CPointSelectionController::OnDialogClosed(int dialogId, int result)
{
    if (dialogId == Dialog::Points)
    {
        onPointDialogClosed(result);
    }
    else if (result == GUI::Result::Confirm)
    {
        // Must precede the activation below, since the point dialog passes its database to the
        // chooser in OnActivate.
        m_pPointDialog->setDatabase(m_pDbDialog->selectedDatabase());
        SetActiveDialog(Dialog::Points);
    }
}

void CPointSelectionController::onPointDialogClosed(int result)
{
    // Set anew on each closing, so kResultNoPoint and a step back both leave it false.
    m_pointSelected = result == GUI::Result::Confirm;
    if (m_pointSelected)
        m_selectedPoint = m_pPointDialog->selectedPoint();
    else if (result != CDlgPointSelection::kResultNoPoint)
        SetActiveDialog(Dialog::Jobs);
}

} // namespace QDXApplications
