/*
 * Holds the single access point to the connected instrument and owns the TotalStation and the
 * command set built for it. The constructor publishes the object as its last step, and from then
 * on GetInstance and Find return it. Turning by hand goes through TotalStation, so that the old
 * distance is dropped.
 */
#include "platform/instrument/TpsFacade.h"

#include "platform/base/Assertion.h"
#include "platform/instrument/InstrumentCommandSet.h"
#include "platform/instrument/TotalStation.h"

#include <stdexcept>

namespace
{

TpsFacade* instance = nullptr;

} // namespace

TpsFacade::TpsFacade(TPI::InstrumentI& instrument)
    : m_instrument(instrument),
      m_totalStation(std::make_unique<TPI::TotalStation>(instrument)),
      m_commands(std::make_unique<TPI::InstrumentCommandSet>())
{
    HALTools::Verify(!instance, "one instrument at a time");
    instance = this;
}

TpsFacade::~TpsFacade()
{
    // This runs before the members are destroyed, so a CancelRequestOf made during their
    // destruction finds no instrument and returns.
    instance = nullptr;
}

TpsFacade& TpsFacade::GetInstance()
{
    if (!instance)
        throw std::logic_error("no instrument is connected");
    return *instance;
}

TpsFacade* TpsFacade::Find()
{
    return instance;
}

bool TpsFacade::HasCapability(TPI::Capability capability) const
{
    return capability == TPI::Capability::Reflectorless && GetInfo().measuresReflectorless;
}

TPI::MeasDataC TpsFacade::GetMeasData() const
{
    return m_totalStation->GetMeasData();
}

bool TpsFacade::IsBusy() const
{
    return m_totalStation->IsBusy();
}

bool TpsFacade::TurnByHand(double hz, double v)
{
    // A turn during a pending request would spoil its aim, so it is refused until the request
    // completes.
    return !IsBusy() && m_totalStation->TurnTo(TPI::MeasDataC(hz, v));
}

bool TpsFacade::TurnByHand(const TPI::CircleReading& reading)
{
    return !IsBusy() && m_totalStation->TurnTo(reading);
}
