#pragma once

#include "applications/framework/dialogs/Controls.h"
#include "applications/framework/geometry/CTunnelPoint.h"

namespace QDXApplications
{

class CMainModel;

/// Five read-only rows of a dialog that tell where a point lies: its distance to the design profile, its stationing,
/// its two offsets and the name of that profile. What is not known stays blank. They need a project.
class CTunnelPointRows
{
public:
    struct FieldIds
    {
        int profileDistance;
        int stationing;
        int offset1;
        int offset2;
    };

    CTunnelPointRows(GUI::BaseDialogC& dialog, CMainModel& model, const FieldIds& ids);

    /// Words the captions for the current stage.
    void updateCaptions();

    /// The radial correction moves the offsets only: the point's profile distance already includes it.
    void show(const CTunnelPoint& point, double radialCorrection = 0.0);

private:
    StringC profileNameAt(const CTunnelPoint& point) const;

    CMainModel& m_model;
    std::shared_ptr<DistanceControl> m_profileDistance;
    std::shared_ptr<DistanceControl> m_stationing;
    std::shared_ptr<DistanceControl> m_offset1;
    std::shared_ptr<DistanceControl> m_offset2;
    std::shared_ptr<TextLine> m_profileName;
};

} // namespace QDXApplications
