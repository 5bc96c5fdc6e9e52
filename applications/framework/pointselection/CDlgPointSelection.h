#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "calculations/geometry/ENHPoint.h"
#include "platform/database/PointSelectionCtrl.h"

namespace QDXApplications
{

/// Chooses among the points of one job.
class CDlgPointSelection : public CDialogBaseStandard
{
public:
    /// The result of confirming when the job has no point, or the point cannot be read.
    static constexpr int kResultNoPoint = 1020;

    explicit CDlgPointSelection(CMainModel* model);

    /// Holds for the next showing only. Null offers no points.
    void setDatabase(ODM::DbDatabaseC* database) { m_database = database; }
    /// After it has closed with GUI::Result::Confirm.
    QDX::Calculations::ENHPoint selectedPoint() const { return m_point; }

    void Refresh() override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnF1() override;

    bool readChosenPoint();

    ABL::DataManagementPointCtrlC& m_chooser;
    ODM::DbDatabaseC* m_database = nullptr;
    QDX::Calculations::ENHPoint m_point;
};

} // namespace QDXApplications
