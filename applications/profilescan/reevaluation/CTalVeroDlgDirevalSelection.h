#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// Asks which of the finished profiles to hold against which construction stage. Confirming makes both current.
class CTalVeroDlgDirevalSelection : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgDirevalSelection(CMainModel* model);

    void Refresh() override;
    void StoreValues() override;

private:
    void OnActivate() override;
    void OnF1() override;

    void fillLists();

    std::shared_ptr<ComboboxControl> m_profile;
    std::shared_ptr<ComboboxControl> m_stage;
    std::vector<std::wstring> m_stageIds;
    int m_profileIndex = 0;
    std::wstring m_stageId;
};

} // namespace QDXApplications
