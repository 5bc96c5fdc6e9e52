/*
 * Moves measurement settings between a caller's copy and the total station. Get overwrites the
 * copy, the setters change that copy alone, and Activate writes it back whole.
 */
#include "platform/instrument/MeasConfig.h"

#include "platform/instrument/TotalStation.h"
#include "platform/instrument/TpsFacade.h"

namespace TPI
{

bool MeasConfigC::Get()
{
    if (!TpsFacade::Find())
        return false;
    *this = TotalStation::Instance().GetConfig();
    return true;
}

bool MeasConfigC::Activate() const
{
    const TpsFacade* instrument = TpsFacade::Find();
    // The EDM type is checked only here, because SetEdmType and SetReflectorName accept it unseen.
    if (!instrument || (m_edmType == EdmType::Reflectorless && !instrument->HasCapability(Capability::Reflectorless)))
        return false;
    TotalStation::Instance().SetConfig(*this);
    return true;
}

StringC MeasConfigC::GetReflectorName() const
{
    return m_edmType == EdmType::Reflectorless ? StringC(kReflectorless) : m_prismName;
}

SDI::ReflectorType MeasConfigC::GetReflectorType() const
{
    return m_edmType == EdmType::Reflectorless ? SDI::ReflectorType::None : SDI::ReflectorType::Prism;
}

bool MeasConfigC::SetEdmMode(EdmMode mode)
{
    const TpsFacade* instrument = TpsFacade::Find();
    // Without an instrument there is no list of modes to check against, so whatever mode is given
    // is kept.
    if (instrument && !instrument->GetInfo().edmModes.contains(mode))
        return false;
    m_edmMode = mode;
    return true;
}

void MeasConfigC::SetReflectorHeight(float height, HeightUnit unit)
{
    m_reflectorHeight = height;
    m_reflectorHeightUnit = unit;
}

void MeasConfigC::SetReflectorName(const StringC& name)
{
    m_edmType = name == kReflectorless ? EdmType::Reflectorless : EdmType::Prism;
    // The prism's name survives a change to reflectorless, so SetEdmType with Prism brings it
    // back.
    if (m_edmType == EdmType::Prism)
        m_prismName = name;
}

} // namespace TPI
