#pragma once

#include "platform/base/Angles.h"
#include "platform/base/DateTime.h"

#include <array>

namespace SDI
{

/// The bits of TPSMeasDataC::GetValidity.
enum Validity : unsigned
{
    ValidV = 1,
    ValidHz = 2,
    ValidDistance = 8
};

enum class Face
{
    One = 1,
    Two = 2
};

enum class ReflectorType
{
    None,
    Prism
};

/// The codes of a backsight record. They change nothing in this instrument.
enum class BacksightField
{
    Field1,
    Field2,
    Field3,
    Field7,
    Field8,
    Field9,
    Field14,
    Field15,
    Field16,
    Count
};

/// One sight. Hz is the oriented, clockwise circle reading and V counts from the zenith, both in radians; the slope
/// distance is in metres. V above pi is face II, with the line of sight at Hz + pi.
///
/// A value is 0 and not valid until it is set; setting it makes it valid.
class TPSMeasDataC
{
public:
    double GetHz() const { return m_hz; }
    double GetV() const { return m_v; }
    double GetSlopeDistance() const { return m_slopeDistance; }
    Face GetFace() const { return m_v > Math::kHalfCircle ? Face::Two : Face::One; }
    unsigned GetValidity() const { return m_validity; }
    bool IsValid(Validity value) const { return (m_validity & value) != 0; }

    void SetHz(double hz) { Set(m_hz, hz, ValidHz); }
    void SetV(double v) { Set(m_v, v, ValidV); }
    void SetSlopeDistance(double distance) { Set(m_slopeDistance, distance, ValidDistance); }
    void SetValidity(Validity value, bool valid) { m_validity = valid ? m_validity | value : m_validity & ~value; }

    // What a backsight record tells besides.
    const StringC& GetReflectorName() const { return m_reflectorName; }

    void SetReflectorType(ReflectorType type) { m_reflectorType = type; }
    void SetReflectorName(const StringC& name) { m_reflectorName = name; }
    void SetReflectorConstant(double constant) { m_reflectorConstant = constant; }
    void SetTime(GeoMath::DateTime time) { m_time = time; }
    void SetBacksightField(BacksightField field, int code) { m_fields.at(static_cast<std::size_t>(field)) = code; }

private:
    void Set(double& member, double value, Validity bit)
    {
        member = value;
        SetValidity(bit, true);
    }

    double m_hz = 0.0;
    double m_v = 0.0;
    double m_slopeDistance = 0.0;
    unsigned m_validity = 0;
    ReflectorType m_reflectorType = ReflectorType::None;
    StringC m_reflectorName;
    double m_reflectorConstant = 0.0;
    GeoMath::DateTime m_time{};
    std::array<int, static_cast<std::size_t>(BacksightField::Count)> m_fields{};
};

} // namespace SDI

namespace TPI
{

/// A sight as the instrument gave it. A plain value: a copy no longer follows the telescope.
class MeasDataC : public SDI::TPSMeasDataC
{
public:
    MeasDataC() = default;
    MeasDataC(double hz, double v)
    {
        SetHz(hz);
        SetV(v);
    }
    MeasDataC(double hz, double v, double slopeDistance) : MeasDataC(hz, v) { SetSlopeDistance(slopeDistance); }

    double GetHzValue() const { return GetHz(); }
};

} // namespace TPI
