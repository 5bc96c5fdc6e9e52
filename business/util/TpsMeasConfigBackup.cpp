/*
 * Takes a snapshot of the measuring configuration and the laser pointer state, and puts both back
 * on request.
 */
#include "business/util/TpsMeasConfigBackup.h"

#include "platform/base/Assertion.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplicationsBusiness
{

std::unique_ptr<TpsMeasConfigBackup> TpsMeasConfigBackup::backup()
{
    // The constructor is private, which std::make_unique could not call.
    std::unique_ptr<TpsMeasConfigBackup> snapshot(new TpsMeasConfigBackup);
    HALTools::Verify(snapshot->m_config.Get(), "oConfig.Get()");
    const TpsFacade* instrument = TpsFacade::Find();
    // Without an instrument the pointer counts as off, and a later restore switches it off.
    snapshot->m_laserPointerOn = instrument && instrument->IsLaserPointerActive();
    return snapshot;
}

void TpsMeasConfigBackup::restore() const
{
    // The snapshot is the whole configuration, so nothing of the present one remains.
    if (TpsFacade* instrument = TpsFacade::Find(); HALTools::Verify(instrument, "oConfig.Get()"))
    {
        if (m_laserPointerOn)
            instrument->ActivateLaserPointer();
        else
            instrument->DeactivateLaserPointer();
    }
    // Runs even when no instrument was found above.
    HALTools::Verify(m_config.Activate(), "oConfig.Activate()");
}

} // namespace QDXApplicationsBusiness
