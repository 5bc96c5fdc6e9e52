/*
 * Provides small stateless formulas for lines, right triangles and plane rotation.
 */
#include "business/util/MathHelper.h"

#include <cmath>

namespace QDXApplicationsBusiness
{

double MathHelper::interpolate(double x, double x1, double x2, double y1, double y2)
{
    const double span = x2 - x1;
    // For x = 15 between (10, 2) and (20, 4) this is 2 + 5 * 2 / 10 = 3. The test avoids a
    // division by zero.
    return span == 0.0 ? (y1 + y2) / 2.0 : y1 + (x - x1) * (y2 - y1) / span;
}

double MathHelper::CfromCH(double c, double h)
{
    return std::sqrt(h * h - c * c);
}

double MathHelper::HfromCC(double c1, double c2)
{
    return std::sqrt(c1 * c1 + c2 * c2);
}

void MathHelper::rotate(QDX::Calculations::Point2D& point, double angle)
{
    const double cosine = std::cos(angle);
    const double sine = std::sin(angle);
    // Both coordinates are computed from the old point before it is overwritten.
    point = {point.x * cosine - point.y * sine, point.x * sine + point.y * cosine};
}

} // namespace QDXApplicationsBusiness
