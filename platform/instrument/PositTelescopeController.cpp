/*
 * Turns the telescope through a TotalStation request that asks for no measurement. The target
 * angles must be set before activation, since OnActivate copies them into the request. The outcome
 * arrives later in the callback, which ends the controller before it notifies the subject.
 */
#include "platform/instrument/PositTelescopeController.h"

#include "platform/base/Trace.h"
#include "platform/instrument/TotalStation.h"

namespace TBL
{

using TPI::TotalStation;

PositTelescopeControllerC::~PositTelescopeControllerC()
{
    // The pending callback captures this, so it must not outlive the controller.
    TotalStation::CancelRequestOf(this);
}

void PositTelescopeControllerC::SetPositioningMode(PositioningMode mode, bool option)
{
    m_mode = mode;
    m_option = option;
}

void PositTelescopeControllerC::SetTargetAngles(double hz, double v)
{
    m_hz = hz;
    m_v = v;
}

void PositTelescopeControllerC::OnActivate()
{
    Utilities::TracePrintf("Positioner: Hz %.6f V %.6f mode %d option %d", m_hz, m_v, m_mode, m_option);
    // Complete empties the pending request before it calls this, so a cancel made while the
    // controller ends finds nothing to drop.
    const auto done = [this](const TotalStation::Outcome& outcome)
    {
        EndController(outcome.completion == Completion::Success ? GUI::Result::Confirm : GUI::Result::Abort);
        GetSubject().Notify(kPositioned, static_cast<int>(outcome.completion));
    };
    TotalStation::Instance().Start({.owner = this, .turnTo = TPI::MeasDataC(m_hz, m_v), .done = done});
}

void PositTelescopeControllerC::OnDeactivate()
{
    TotalStation::CancelRequestOf(this);
}

} // namespace TBL
