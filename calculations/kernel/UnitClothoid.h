#pragma once

#include "calculations/kernel/Point2.h"

/// The values of a clothoid table: origin where the curve is straight, x along the tangent there, bending towards +y.
/// The series hold up to about 2.5 times the parameter A. A piece far from the origin, as between two close radii, is
/// beyond them; `CCurve` has no such limit.
namespace QDX
{

/// 0 for a parameter of 0.
CAngle clothoidTangentAngle(double parameter, double length);

double seriesTerm(double value, int exponent, double denominator);

/// Length and result are in units of A.
double clothoidSeriesX(double length);
double clothoidSeriesY(double length);

CPoint2 clothoidLocalPoint(double parameter, double length, CAngle& tangentAngle, CAngle& chordAngle,
                           double& chordLength);

} // namespace QDX
