#pragma once

#include "platform/gui/Ctrl.h"
#include "platform/map/DataProvider.h"

namespace GSV
{

/// A map of its data provider's items as they are now: at equal scale in x and y, fitted to them, with a scale bar.
/// It needs no settings and no job.
class QDX_PLATFORM_EXPORT GeospatialViewCtrlC : public GUI::CtrlC
{
public:
    /// Never null.
    DataProviderI* GetDataProvider() { return &m_provider; }
    /// Shows the items without waiting for the running callback to return.
    void Redraw() { Update(); }

private:
    void Describe(GUI::ScreenState& screen) const override;

    DataProviderI m_provider;
};

} // namespace GSV
