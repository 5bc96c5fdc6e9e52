#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// Takes a remark on the position or on its last profile. Both answers stay for the next showing.
class CTalVeroDlgRemark : public CDialogBaseStandard
{
public:
    explicit CTalVeroDlgRemark(CMainModel* model) : CDialogBaseStandard(model, Text::RemarkTitle) {}

    const StringC& remark() const { return m_remark; }
    /// True when the remark is on the position.
    bool targetFlag() const { return m_onPosition; }

    void Refresh() override;
    void StoreValues() override;

private:
    void OnInit() override;
    void createControls();

    std::shared_ptr<TextControl> m_textField;
    std::shared_ptr<BooleanControl> m_targetChoice;
    bool m_onPosition = false;
    StringC m_remark;
};

} // namespace QDXApplications
