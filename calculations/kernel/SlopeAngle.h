#pragma once

#include "calculations/kernel/Angle.h"

namespace QDX
{

inline constexpr double kPercentPerUnit = 100.0;

/// The angle whose tangent is a slope. Read it through `radians` or `percent`: a falling slope may be stored as
/// 2 pi less its size.
class CSlopeAngle : public CAngle
{
public:
    CSlopeAngle() = default;
    explicit CSlopeAngle(double radians) : CAngle(radians) {}
    CSlopeAngle(const CSlopeAngle&) = default;

    CSlopeAngle& operator=(const CSlopeAngle& other)
    {
        assign(other);
        return *this;
    }

    double radians() const { return inRange(Range::MinusPiToPi).value(); }
    double percent() const { return std::tan(radians()) * kPercentPerUnit; }

    /// Linear in percent; the sign of the factor is ignored.
    CSlopeAngle interpolate(const CSlopeAngle& other, double factor) const
    {
        return CSlopeAngle(std::atan(std::lerp(percent(), other.percent(), std::abs(factor)) / kPercentPerUnit));
    }
};

/// A slope given in percent.
class CSlopeValue : public CSlopeAngle
{
public:
    explicit CSlopeValue(double percent) { setValue(std::atan(percent / kPercentPerUnit)); }
};

} // namespace QDX
