#pragma once

#include "calculations/geometry/FittingMethod.h"
#include "calculations/geometry/Point2D.h"

namespace QDX::Calculations
{

/// A circle or an ellipse fitted to points of the cross-section.
struct FittingResult
{
    /// No fit: everything is 0.
    constexpr explicit FittingResult(FittingMethod::Method fit) : method(fit) {}

    /// A circle: both semi-axes are its radius.
    constexpr FittingResult(FittingMethod::Method fit, Point2D middle, double r)
        : method(fit), centre(middle), radius(r), semiAxisA(r), semiAxisB(r)
    {
    }

    /// An ellipse: its radius is 0.
    constexpr FittingResult(FittingMethod::Method fit, Point2D middle, double a, double b, double rotation)
        : method(fit), centre(middle), semiAxisA(a), semiAxisB(b), angle(rotation)
    {
    }

    FittingMethod::Method method;
    Point2D centre;
    double radius = 0.0;
    double semiAxisA = 0.0;
    double semiAxisB = 0.0;
    double angle = 0.0; ///< Of semi-axis A, in radians anticlockwise from x.
};

} // namespace QDX::Calculations
