#pragma once

#include "platform/instrument/Instrument.h"

namespace ODM
{
class DbDatabaseC;
}

namespace ABL_Base
{

/// What there is to know about the device that runs the software.
class QDX_PLATFORM_EXPORT SysInfoC
{
public:
    /// The current job; null when there is no usable one.
    ODM::DbDatabaseC* GetJobDatabase() const;
    /// The device's number as text; empty without an instrument.
    StringC GetSystemText() const;
    TPI::DeviceKind GetDeviceKind() const;
};

QDX_PLATFORM_EXPORT const SysInfoC* GetSysInfo();

} // namespace ABL_Base
