/*
 * Solves the arc or parabola that rounds a corner between two grades, then gives height, slope and
 * length along it. `solve` has to succeed first, as it fills the fields that the queries read. The
 * queries build on `gradeAt`: heights come from a chord, lengths from the change of grade.
 * `heightAt`, `slopeAt` and `lengthBetween` reject a stationing out of range, while `lengthTo` and
 * `stationingAtLength` clamp to the tangent points. The free functions each solve a temporary
 * curve.
 */
#include "calculations/kernel/VerticalCurve.h"

#include <algorithm>

namespace QDX
{
namespace
{

using Kind = CVerticalCurve::Kind;

/// How far outside its tangent points a rounding still answers. Metres.
constexpr double kRangeTolerance = 0.0001;

constexpr double kConverged = 1e-9;
constexpr int kMostSteps = 50;

/// The length of a parabola of radius 1 from its vertex to where it has this grade.
double unitParabolaLength(double grade)
{
    // The integral of sqrt(1 + g^2) from 0 to the grade. It is odd in the grade, so the difference
    // of two values is a length even across the vertex.
    return (std::asinh(grade) + grade * hypotenuse(1.0, grade)) / 2.0;
}

bool evaluateRounding(Kind kind, const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                      double stationing, double& height, CSlopeAngle& slope)
{
    CVerticalCurve curve;
    double grade = 0.0;
    if (!curve.solve(kind, before, corner, after, radius) || !curve.heightAt(stationing, height) ||
        !curve.slopeAt(stationing, grade))
        return false;
    slope = CSlopeValue(grade * kPercentPerUnit);
    return true;
}

} // namespace

// The tangent points are measured from the corner. Between nearly equal grades that stays exact, where crossing two
// nearly parallel lines to find the centre would not.
bool CVerticalCurve::solve(Kind kind, const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius)
{
    *this = {};
    // The object is already reset, so a failure here or below leaves it not solved. The strict
    // order also rejects NaN and keeps both divisors below above zero.
    if (kind == Kind::NotSolved || radius == 0.0 || !(before.x < corner.x && corner.x < after.x))
        return false;

    const double startGrade = (corner.y - before.y) / (corner.x - before.x);
    const double endGrade = (after.y - corner.y) / (after.x - corner.x);
    if (kind == Kind::Arc && startGrade == endGrade)
        return false;

    CVerticalCurve curve;
    curve.m_kind = kind;
    curve.m_firstStationing = before.x;
    curve.m_lastStationing = after.x;
    curve.m_radius = std::abs(radius);
    // Positive when the grade increases, which is a sag. The same factor later sets the side of
    // the centre and the direction in which the grade changes.
    curve.m_sense = endGrade > startGrade ? 1.0 : -1.0;
    curve.m_startGrade = startGrade;
    curve.m_corner = corner;

    CPoint2 arriving(1.0, startGrade);
    CPoint2 leaving(1.0, endGrade);
    // The grade changes by 1/radius per metre of stationing, so half of the change lies on each
    // side of the corner. With radius 1000 and grades 0.02 and -0.03, the tangent points are 25 m
    // away, measured in stationing because both vectors have x = 1.
    double tangentLength = curve.m_radius * std::abs(endGrade - startGrade) / 2.0;
    if (kind == Kind::Arc)
    {
        arriving = arriving.unitVector();
        leaving = leaving.unitVector();
        // This is radius * tan(angle / 2), written as sine / (1 + cosine). For radius 100 between
        // level and 45 degrees it gives 70.71 / 1.7071 = 41.42, measured along the grade.
        tangentLength = curve.m_radius * std::abs(arriving.cross(leaving)) / (1.0 + arriving.dot(leaving));
    }
    curve.m_start = corner - arriving * tangentLength;
    curve.m_end = corner + leaving * tangentLength;
    if (!curve.m_start.isFinite() || !curve.m_end.isFinite())
        return false;

    // The centre lies above the start for a sag and below it for a crest. It must be set before
    // the length, because `gradeAt` reads it for an arc.
    curve.m_centre = curve.m_start + arriving.leftNormal() * (curve.m_sense * curve.m_radius);
    curve.m_length = curve.lengthTo(curve.m_end.x);
    *this = curve;
    return true;
}

bool CVerticalCurve::tangentPoints(CPoint2& first, CPoint2& second) const
{
    first = m_start;
    second = m_end;
    return m_kind != Kind::NotSolved;
}

bool CVerticalCurve::centre(CPoint2& result) const
{
    result = m_kind == Kind::Arc ? m_centre : CPoint2();
    return m_kind == Kind::Arc;
}

bool CVerticalCurve::covers(double stationing) const
{
    // The tolerance widens only the tangent points. The outer points given to `solve` cut the
    // range off exactly, even where a tangent point lies beyond them.
    return m_kind != Kind::NotSolved && stationing >= std::max(m_firstStationing, m_start.x - kRangeTolerance) &&
           stationing <= std::min(m_lastStationing, m_end.x + kRangeTolerance);
}

double CVerticalCurve::gradeAt(double stationing) const
{
    if (m_kind == Kind::Parabola)
        return m_startGrade + m_sense * (stationing - m_start.x) / m_radius;
    // On an arc the horizontal distance from the centre over the radius is the sine of the slope
    // angle. At 60 m on a radius of 100 it is 0.6, so the grade is 0.6 / 0.8 = 0.75.
    const double sine = m_sense * (stationing - m_centre.x) / m_radius;
    return sine / cathetus(sine, 1.0);
}

bool CVerticalCurve::heightAt(double stationing, double& height) const
{
    if (!covers(stationing))
        return false;

    // A chord of a parabola has the mean of the grades at its ends; a chord of a circle, the mean of the directions.
    CPoint2 atStart(1.0, m_startGrade);
    CPoint2 here(1.0, gradeAt(stationing));
    if (m_kind == Kind::Arc)
    {
        atStart = atStart.unitVector();
        here = here.unitVector();
    }
    // Adding the two vectors gives the chord's direction. On a parabolic crest of radius 1000 with
    // start grade 0.02, the grade 10 m on is 0.01, the chord's is 0.015 and the rise is 0.15 m.
    const CPoint2 chord = atStart + here;
    const double found = m_start.y + (stationing - m_start.x) * chord.y / chord.x;
    if (!std::isfinite(found))
        return false;
    height = found;
    return true;
}

bool CVerticalCurve::slopeAt(double stationing, double& slope) const
{
    const double grade = gradeAt(stationing);
    const bool found = covers(stationing) && std::isfinite(grade);
    slope = found ? grade : 0.0;
    return found;
}

bool CVerticalCurve::lengthBetween(double from, double to, double& length) const
{
    // The last test is negated so that a NaN `to` fails. An overshoot within the tolerance adds no
    // length, because `lengthTo` clamps.
    if (from > to || !covers(from) || !(to <= std::min(m_lastStationing, m_end.x) + kRangeTolerance))
        return false;
    length = lengthTo(to) - lengthTo(from);
    return true;
}

double CVerticalCurve::lengthTo(double stationing) const
{
    const double grade = gradeAt(std::clamp(stationing, m_start.x, m_end.x));
    // An arc's length is the change of angle times the radius; a parabola's is that of the unit
    // parabola, scaled. The magnitude is taken because the grade decreases along a crest.
    const double unitLength = m_kind == Kind::Arc ? std::atan(grade) - std::atan(m_startGrade)
                                                  : unitParabolaLength(grade) - unitParabolaLength(m_startGrade);
    return std::abs(unitLength) * m_radius;
}

double CVerticalCurve::stationingAtLength(double length) const
{
    double stationing = m_start.x;
    for (int steps = 0; steps < kMostSteps; ++steps)
    {
        // Newton's method: length grows by sqrt(1 + grade^2) per metre of stationing. For 10 m on
        // a start grade of 0.75 the first step is 10 / 1.25 = 8 m. Clamping makes a length beyond
        // the curve end at a tangent point.
        const double step = (length - lengthTo(stationing)) / hypotenuse(1.0, gradeAt(stationing));
        const double next = std::clamp(stationing + step, m_start.x, m_end.x);
        if (std::abs(next - stationing) < kConverged)
            return next;
        stationing = next;
    }
    return stationing;
}

bool solveArcRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius, CPoint2& start,
                      CPoint2& end, double& length, CPoint2& centre)
{
    CVerticalCurve curve;
    if (!curve.solve(Kind::Arc, before, corner, after, radius))
        return false;
    length = curve.length();
    // Both calls succeed once the arc is solved; they are there to fill the outputs.
    return curve.tangentPoints(start, end) && curve.centre(centre);
}

bool solveParabolaRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                           CPoint2& start, CPoint2& end, double& length)
{
    CVerticalCurve curve;
    if (!curve.solve(Kind::Parabola, before, corner, after, radius))
        return false;
    length = curve.length();
    return curve.tangentPoints(start, end);
}

bool evaluateArcRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                         double stationing, double& height, CSlopeAngle& slope)
{
    return evaluateRounding(Kind::Arc, before, corner, after, radius, stationing, height, slope);
}

bool evaluateParabolaRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                              double stationing, double& height, CSlopeAngle& slope)
{
    return evaluateRounding(Kind::Parabola, before, corner, after, radius, stationing, height, slope);
}

bool arcRoundingLength(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius, double from,
                       double to, double& length)
{
    CVerticalCurve curve;
    // The length is asked for only after a successful solve, and `length` keeps its old value on
    // failure.
    return curve.solve(Kind::Arc, before, corner, after, radius) && curve.lengthBetween(from, to, length);
}

bool parabolaRoundingLength(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                            double from, double to, double& length)
{
    CVerticalCurve curve;
    return curve.solve(Kind::Parabola, before, corner, after, radius) && curve.lengthBetween(from, to, length);
}

} // namespace QDX
