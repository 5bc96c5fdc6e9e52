/*
 * Keeps an angle in radians within one turn. Construction from a number, assignment, sums and
 * differences all bring the value back to [0, 2 pi], whereas copy construction leaves it as it is.
 * A negative result of inRange therefore lasts only until it is assigned to another CAngle.
 */
#pragma once

#include "calculations/kernel/Scalar.h"

#include <numbers>

namespace QDX
{

/// Radians, in [0, 2 pi] with both ends included. As a direction it is an azimuth: clockwise from north, or from +y.
class CAngle : public CScalar
{
public:
    static constexpr double kPi = std::numbers::pi;
    static constexpr double kHalfPi = kPi / 2.0;
    static constexpr double kThreeHalvesPi = 3.0 * kHalfPi;
    static constexpr double kTwoPi = 2.0 * kPi;

    enum class Range
    {
        Unchanged = 0,
        MinusPiToPi = 1
    };

    CAngle() = default;
    explicit CAngle(double radians) : CScalar(radians) { normalize(0.0); }
    CAngle(const CAngle&) = default;

    CAngle& operator=(const CAngle& other)
    {
        assign(other);
        normalize(0.0);
        return *this;
    }

    friend CAngle operator+(const CAngle& a, const CAngle& b) { return CAngle(a.value() + b.value()); }
    friend CAngle operator-(const CAngle& a, const CAngle& b) { return CAngle(a.value() - b.value()); }

    CAngle turnedRight() const { return CAngle(value() + kHalfPi); }

    CAngle inRange(Range range) const
    {
        CAngle copy(*this);
        if (range == Range::MinusPiToPi)
            copy.normalize(-kPi);
        return copy;
    }

    /// Brings the angle into [lower, lower + 2 pi].
    void normalize(double lower)
    {
        const double upper = lower + kTwoPi;
        if (value() >= lower && value() <= upper)
            return;

        // fmod keeps the sign, so -pi / 2 is still below a lower bound of 0 and gains one turn to
        // become 3 pi / 2. With a lower bound of -pi, 3 pi / 2 loses one turn and becomes -pi / 2.
        double radians = std::fmod(value(), kTwoPi);
        if (radians < lower)
            radians += kTwoPi * std::ceil((lower - radians) / kTwoPi);
        else if (radians > upper)
            radians -= kTwoPi * std::ceil((radians - upper) / kTwoPi);
        setValue(radians);
    }
};

} // namespace QDX
