#pragma once

#include "business/Export.h"
#include "calculations/geometry/Point2D.h"

namespace QDXApplicationsBusiness
{

class QDX_BUSINESS_EXPORT MathHelper
{
public:
    /// The value at x on the line through (x1, y1) and (x2, y2), also beyond them; the mean when x1 equals x2.
    static double interpolate(double x, double x1, double x2, double y1, double y2);
    /// The second leg of a right triangle. Not a number when the leg c is longer than the hypotenuse h.
    static double CfromCH(double c, double h);
    /// The hypotenuse of a right triangle.
    static double HfromCC(double c1, double c2);
    /// Turns the point anticlockwise about the origin, by radians.
    static void rotate(QDX::Calculations::Point2D& point, double angle);
};

} // namespace QDXApplicationsBusiness
