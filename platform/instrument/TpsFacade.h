#pragma once

#include "platform/instrument/Instrument.h"
#include "platform/instrument/MeasData.h"

#include <memory>

namespace TPI
{

class InstrumentCommandSet;
class TotalStation;

enum class Capability
{
    Reflectorless = 4
};

} // namespace TPI

/// The instrument, as the host and the applications see it. Constructing it is all that connects a total station to
/// the platform: while it lives, everything in this folder works on that instrument, and the commands of
/// InstrumentCommands.h are registered. One at a time.
///
/// Make it after the mount of the internal memory (where the station is kept) and ABL::DatabaseManagerC,
/// and let it outlive every application.
class QDX_PLATFORM_EXPORT TpsFacade
{
public:
    explicit TpsFacade(TPI::InstrumentI& instrument);
    ~TpsFacade();
    TpsFacade(const TpsFacade&) = delete;
    TpsFacade& operator=(const TpsFacade&) = delete;

    /// Throws std::logic_error while there is none.
    static TpsFacade& GetInstance();
    /// Null while there is none.
    static TpsFacade* Find();

    const TPI::InstrumentInfo& GetInfo() const { return m_instrument.GetInfo(); }
    bool HasCapability(TPI::Capability capability) const;

    void ActivateLaserPointer() { m_instrument.SetLaserPointer(true); }
    void DeactivateLaserPointer() { m_instrument.SetLaserPointer(false); }
    bool IsLaserPointerActive() const { return m_instrument.IsLaserPointerOn(); }

    /// Hz and V as the instrument shows them now, with the last distance while that is valid.
    TPI::MeasDataC GetMeasData() const;
    /// Whether a request has yet to complete.
    bool IsBusy() const;
    /// To Hz and V as the instrument shows them, in radians. False, and it stays, while busy or for angles that are
    /// not finite.
    bool TurnByHand(double hz, double v);
    /// The same, to a reading of the bare circles such as the simulator gives for a prism.
    bool TurnByHand(const TPI::CircleReading& reading);

    /// For the platform's own use.
    TPI::TotalStation& GetTotalStation() { return *m_totalStation; }

private:
    TPI::InstrumentI& m_instrument;
    std::unique_ptr<TPI::TotalStation> m_totalStation;
    std::unique_ptr<TPI::InstrumentCommandSet> m_commands;
};
