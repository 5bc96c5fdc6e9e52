#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"

namespace QDXApplications
{

/// Shown while the instrument works. It offers no key but Esc; the controller closes it.
class CSetupDlgProgress : public CDialogBaseStandard
{
protected:
    CSetupDlgProgress(CMainModel* model, Text title, Text activity) : CDialogBaseStandard(model, title)
    {
        createTextLine(*this, activity);
        initFunctionKeys();
    }
};

class CSetupDlgMeasuring : public CSetupDlgProgress
{
public:
    explicit CSetupDlgMeasuring(CMainModel* model)
        : CSetupDlgProgress(model, Text::MeasuringTitle, Text::MeasuringTarget)
    {
    }
};

class CSetupDlgMeasuringAutomatic : public CSetupDlgProgress
{
public:
    explicit CSetupDlgMeasuringAutomatic(CMainModel* model)
        : CSetupDlgProgress(model, Text::SearchingTitle, Text::SearchingTargets)
    {
    }
};

} // namespace QDXApplications
