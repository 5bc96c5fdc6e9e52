#pragma once

#include "platform/gui/Controller.h"

namespace TBL
{

enum class PositioningMode
{
    Normal = 0
};

/// A child controller without a dialog that turns the telescope. Each time it is run it turns to the target angles,
/// later notifies its subject once (kPositioned, with a TBL::Completion), and ends. No measuring controller hears of
/// it.
class QDX_PLATFORM_EXPORT PositTelescopeControllerC : public GUI::ControllerC
{
public:
    static constexpr int kPositioned = 1;

    ~PositTelescopeControllerC() override;

    /// This instrument has one way to turn; the two values are traced.
    void SetPositioningMode(PositioningMode mode, bool option);
    /// In radians, Hz oriented.
    void SetTargetAngles(double hz, double v);

private:
    void OnActivate() override;
    void OnDeactivate() override;

    PositioningMode m_mode = PositioningMode::Normal;
    bool m_option = false;
    double m_hz = 0.0;
    double m_v = 0.0;
};

} // namespace TBL
