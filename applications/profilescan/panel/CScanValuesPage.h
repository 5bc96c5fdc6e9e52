#pragma once

#include "applications/framework/dialogs/CDialogBase.h"
#include "applications/framework/dialogs/Controls.h"
#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

/// A page of the measuring panel. Its first line counts the stored points of the running profile.
class CScanValuesPage : public CDialogBaseStandard
{
public:
    void Refresh() override
    {
        const int count = getTalVeroModel()->getPointNumber();
        m_pointCount->setText(
            StringC::Format("%d %s", count, tokenText(count == 1 ? Text::OnePointStored : Text::PointsStored)));
        CDialogBaseStandard::Refresh();
    }

protected:
    CScanValuesPage(CMainModel* model, Text title)
        : CDialogBaseStandard(model, title), m_pointCount(createTextLine(*this, kNoValue))
    {
    }

private:
    std::shared_ptr<TextLine> m_pointCount;
};

} // namespace QDXApplications
