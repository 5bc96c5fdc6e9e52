#pragma once

#include "applications/framework/dialogs/CDialogBase.h"

namespace QDXApplications
{

/// The current project at a glance: its names, and how far axis, profiles and slopes reach.
class CProjectManagerDlgOverview : public CDialogBaseStandard
{
public:
    static constexpr int kResultChooseStage = 1001;
    static constexpr int kResultLoadProject = 1002;

    explicit CProjectManagerDlgOverview(CMainModel* model) : CDialogBaseStandard(model) {}

    void Refresh() override;

private:
    void OnActivate() override;
    void OnF3() override { storeAndClose(kResultLoadProject); }
    void OnF5() override { storeAndClose(kResultChooseStage); }
    void OnF6() override;

    void buildRows();
    void addNameRows();
    void addTubeRows();
    void addShaftRows();
    void addRow(Text caption, const Caption& value);
};

} // namespace QDXApplications
