#pragma once

#include "business/Export.h"
#include "platform/instrument/MeasConfig.h"

#include <memory>

namespace QDXApplicationsBusiness
{

/// How the instrument measured, and whether its laser pointer was on, before an application changed that.
/// A configuration that cannot be read or activated is an assertion report, and the operation goes on.
class QDX_BUSINESS_EXPORT TpsMeasConfigBackup
{
public:
    static std::unique_ptr<TpsMeasConfigBackup> backup();

    /// May be called again and again.
    void restore() const;

private:
    TpsMeasConfigBackup() = default;

    TPI::MeasConfigC m_config;
    bool m_laserPointerOn = false;
};

} // namespace QDXApplicationsBusiness
