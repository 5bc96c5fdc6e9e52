/*
 * Computes clothoid values from power series for a parameter of 1. `clothoidLocalPoint` divides
 * the length by the parameter, sums both series, scales the point back, and derives chord angle
 * and chord length from it.
 */
#include "calculations/kernel/UnitClothoid.h"

namespace QDX
{
namespace
{

constexpr int kTerms = 11;

/// Integrates every second term of the series of exp(i l^2 / 2): from order 0 the cosine, from order 1 the sine.
double fresnelSeries(double length, int firstOrder)
{
    double sum = 0.0;
    double divisor = firstOrder == 0 ? 1.0 : 2.0; // 2^order * order!, with alternating sign
    for (int order = firstOrder; order < 2 * kTerms; order += 2)
    {
        const int exponent = 2 * order + 1;
        // From order 0 the terms run l, -l^5/40 and so on; from order 1 they start with l^3/6.
        sum += seriesTerm(length, exponent, exponent * divisor);
        divisor *= -(2.0 * (order + 1)) * (2.0 * (order + 2));
    }
    return sum;
}

} // namespace

CAngle clothoidTangentAngle(double parameter, double length)
{
    return CAngle(parameter == 0.0 ? 0.0 : length * length / (2.0 * parameter * parameter));
}

double seriesTerm(double value, int exponent, double denominator)
{
    return std::pow(value, exponent) / denominator;
}

double clothoidSeriesX(double length)
{
    return fresnelSeries(length, 0);
}

double clothoidSeriesY(double length)
{
    return fresnelSeries(length, 1);
}

CPoint2 clothoidLocalPoint(double parameter, double length, CAngle& tangentAngle, CAngle& chordAngle,
                           double& chordLength)
{
    const double unitLength = parameter == 0.0 ? 0.0 : length / parameter;
    // Both series have odd powers only, so a negative parameter negates the unit length and with
    // it x and y. Scaling by the magnitude keeps that sign.
    const CPoint2 point = CPoint2(clothoidSeriesX(unitLength), clothoidSeriesY(unitLength)) * std::abs(parameter);
    tangentAngle = clothoidTangentAngle(parameter, length);
    chordAngle = CAngle(point.x == 0.0 ? 0.0 : std::atan(point.y / point.x));
    chordLength = point.length();
    return point;
}

} // namespace QDX
