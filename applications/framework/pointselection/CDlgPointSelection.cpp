/*
 * Shows the points of one job and, on F1, reads the chosen one from the database into a plain
 * coordinate. The job must be set before each showing, because activation hands it to the chooser
 * and deactivation drops it again. The closing result tells the caller whether the coordinate is
 * valid.
 */
#include "applications/framework/pointselection/CDlgPointSelection.h"

#include "applications/framework/geometry/Polar.h"
#include "platform/base/Trace.h"

namespace QDXApplications
{

CDlgPointSelection::CDlgPointSelection(CMainModel* model)
    : CDialogBaseStandard(model, Text::PointListTitle),
      m_chooser(AddCtrl(std::make_unique<ABL::DataManagementPointCtrlC>()))
{
    m_chooser.SetCaption(tokenText(Text::PointToChoose));
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CDlgPointSelection::OnActivate()
{
    m_chooser.SetDatabase(m_database);
    CDialogBaseStandard::OnActivate();
}

void CDlgPointSelection::OnDeactivate()
{
    m_database = nullptr;
    CDialogBaseStandard::OnDeactivate();
}

void CDlgPointSelection::Refresh()
{
    m_chooser.Refresh();
    CDialogBaseStandard::Refresh();
}

void CDlgPointSelection::OnF1()
{
    StoreValues();
    Close(readChosenPoint() ? GUI::Result::Confirm : kResultNoPoint);
}

bool CDlgPointSelection::readChosenPoint()
{
    try
    {
        ODM::DbTransactionC transaction;
        transaction.Begin();
        const std::optional<ODM::DbTechnicalPointC> point = m_chooser.GetSelectedPoint().Get();
        // Without a point m_point keeps its former value, so only the Confirm result makes it
        // worth reading.
        if (point)
            m_point = toEnhPoint(point->GetPosition());
        transaction.Commit();
        return point.has_value();
    }
    catch (const ODM::DbErrorC& error)
    {
        Utilities::TracePrintf("Database Error: %s", error.what());
        HALTools::ReportAssertion("false");
        // A database error ends like an empty selection: OnF1 closes with kResultNoPoint.
        return false;
    }
}

} // namespace QDXApplications
