#pragma once

#include "platform/instrument/Instrument.h"
#include "platform/instrument/MeasData.h"

namespace TPI
{

/// The reflector's name when there is no prism.
inline constexpr const wchar_t* kReflectorless = L"Reflectorless";
inline constexpr const wchar_t* kDefaultPrism = L"Dudoz Circ Prism";

/// How the telescope finds its target.
enum class TargetMode
{
    Manual = 0,
    Automatic = 1,
    Lock = 2
};

enum class HeightUnit
{
    Metre = 2
};

/// A copy of how the instrument measures: Get it, change it, Activate it. A new one holds what the instrument starts
/// with. The EDM type and the reflector height decide a measurement; the rest is only kept.
class QDX_PLATFORM_EXPORT MeasConfigC
{
public:
    /// False, and nothing changes, without an instrument.
    bool Get();
    /// False, and nothing changes, without an instrument or when it cannot measure reflectorless and is asked to.
    bool Activate() const;

    EdmType GetEdmType() const { return m_edmType; }
    EdmMode GetEdmMode() const { return m_edmMode; }
    TargetMode GetTargetMode() const { return m_targetMode; }
    int GetIntOption() const { return m_intOption; }
    bool GetBoolOption() const { return m_boolOption; }
    float GetReflectorHeight() const { return m_reflectorHeight; }
    HeightUnit GetReflectorHeightUnit() const { return m_reflectorHeightUnit; }
    /// kReflectorless with that EDM type, else the prism that was named last.
    StringC GetReflectorName() const;
    SDI::ReflectorType GetReflectorType() const;
    /// In metres. The instrument's distances reach the centre of whatever reflector, so nothing is to be added.
    double GetReflectorConstant() const { return 0.0; }

    void SetEdmType(EdmType type) { m_edmType = type; }
    /// False, and nothing changes, when the instrument lacks the mode.
    bool SetEdmMode(EdmMode mode);
    void SetTargetMode(TargetMode mode) { m_targetMode = mode; }
    void SetIntOption(int option) { m_intOption = option; }
    void SetBoolOption(bool option) { m_boolOption = option; }
    void SetReflectorHeight(float height, HeightUnit unit);
    /// Also sets the EDM type that suits the name.
    void SetReflectorName(const StringC& name);

    friend bool operator==(const MeasConfigC&, const MeasConfigC&) = default;

private:
    EdmType m_edmType = EdmType::Prism;
    EdmMode m_edmMode = EdmMode::Standard;
    TargetMode m_targetMode = TargetMode::Manual;
    int m_intOption = 0;
    bool m_boolOption = false;
    float m_reflectorHeight = 0.0F;
    HeightUnit m_reflectorHeightUnit = HeightUnit::Metre;
    StringC m_prismName = kDefaultPrism;
};

} // namespace TPI
