/*
 * Answers questions about the device and the current job, looking each answer up again at every
 * call.
 */
#include "platform/instrument/SysInfo.h"

#include "platform/database/DatabaseManager.h"
#include "platform/instrument/TpsFacade.h"

namespace ABL_Base
{

ODM::DbDatabaseC* SysInfoC::GetJobDatabase() const
{
    return ABL::AppDataManagerC().GetDatabase(ABL::Job::Current);
}

StringC SysInfoC::GetSystemText() const
{
    // Find is used rather than GetInstance, so a missing instrument gives an empty text instead of
    // an exception.
    const TpsFacade* instrument = TpsFacade::Find();
    return instrument ? instrument->GetInfo().systemText : StringC();
}

TPI::DeviceKind SysInfoC::GetDeviceKind() const
{
    const TpsFacade* instrument = TpsFacade::Find();
    return instrument ? instrument->GetInfo().deviceKind : TPI::DeviceKind::Unknown;
}

const SysInfoC* GetSysInfo()
{
    // Built at the first call and shared by all callers, who must not delete it.
    static const SysInfoC info;
    return &info;
}

} // namespace ABL_Base
