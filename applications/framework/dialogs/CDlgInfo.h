#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// Tells what the plug-in is and on which instrument it runs.
class CDlgInfo : public CDialogBaseStandard
{
public:
    enum class Form
    {
        General,
        Application ///< Also names the running application
    };

    CDlgInfo(CMainModel* model, Form form);

    void Refresh() override;

private:
    void OnInit() override;

    Form m_form;
    std::shared_ptr<TextControl> m_application;
};

} // namespace QDXApplications
