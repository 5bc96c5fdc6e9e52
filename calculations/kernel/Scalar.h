#pragma once

#include <cmath>
#include <limits>

namespace QDX
{

/// Lengths and angles below this count as none.
inline constexpr double kNegligible = std::numeric_limits<float>::epsilon();

template <class... Values>
bool allFinite(Values... values)
{
    return (std::isfinite(static_cast<double>(values)) && ...);
}

/// A number with a unit. It reads as its double, so arithmetic and comparisons are those of doubles: exact, with no
/// tolerance.
class CScalar
{
public:
    constexpr CScalar() = default;
    constexpr explicit CScalar(double value) : m_value(value) {}

    constexpr operator double() const { return m_value; }
    constexpr double value() const { return m_value; }

    /// Neither of these two normalises an angle.
    void setValue(double value) { m_value = value; }
    void assign(const CScalar& other) { m_value = other.m_value; }

    CScalar& operator-=(const CScalar& other)
    {
        m_value -= other.m_value;
        return *this;
    }

    void negate() { m_value = -m_value; }
    double ratio(const CScalar& divisor) const { return m_value / divisor.m_value; }
    CScalar abs() const { return CScalar(std::abs(m_value)); }
    int sign() const { return m_value < 0.0 ? -1 : (m_value == 0.0 ? 0 : 1); }

private:
    double m_value = 0.0;
};

/// Square metres.
class CArea : public CScalar
{
public:
    CArea(const CScalar& a, const CScalar& b) : CScalar(a.value() * b.value()) {}
};

/// Metres; negative for an offset to the left or a radius that turns left.
class CLength : public CScalar
{
public:
    constexpr CLength() = default;
    constexpr CLength(double metres) : CScalar(metres) {}
    constexpr CLength(const CScalar& other) : CScalar(other) {}

    CLength abs() const { return CScalar::abs(); }
    CArea square() const { return {*this, *this}; }
};

inline CLength hypotenuse(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

/// The second leg of a right triangle; 0 when `leg` is the longer of the two.
inline CLength cathetus(double leg, double longestSide)
{
    const double square = (longestSide - leg) * (longestSide + leg);
    return square < 0.0 ? 0.0 : std::sqrt(square);
}

} // namespace QDX
