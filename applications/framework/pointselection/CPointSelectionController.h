#pragma once

#include "applications/framework/controllers/CControllerBase.h"
#include "calculations/geometry/ENHPoint.h"

namespace QDXApplications
{

class CDlgDBSelection;
class CDlgPointSelection;

/// Lets the surveyor choose a job and then one of its points. It serves one selection: ask it when it has ended.
class CPointSelectionController : public CControllerBase
{
public:
    using CControllerBase::CControllerBase;

    bool isPointSelected() const { return m_pointSelected; }
    QDX::Calculations::ENHPoint getSelectedPoint() const { return m_selectedPoint; }

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDialogClosed(int dialogId, int result) override;

    void createDialogs();
    void onPointDialogClosed(int result);

    CDlgDBSelection* m_pDbDialog = nullptr;
    CDlgPointSelection* m_pPointDialog = nullptr;
    bool m_pointSelected = false;
    QDX::Calculations::ENHPoint m_selectedPoint;
};

} // namespace QDXApplications
