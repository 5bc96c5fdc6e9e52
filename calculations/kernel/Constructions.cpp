/*
 * Answers questions about one straight or arc by building a temporary CCurve and reading places
 * off it; arcCentre alone works directly from the chord. Shared helpers turn a CCurve::Place into
 * a CCurvePoint, and only the projections write a stationing. No state is kept between calls.
 */
#include "calculations/kernel/Constructions.h"

#include "calculations/geometry/RadiusShortfall.h"
#include "calculations/kernel/Curve.h"

namespace QDX
{
namespace
{

void describe(const CCurve::Place& place, double radius, CCurvePoint& result)
{
    result.direction = place.tangent.azimuth();
    result.radius = radius;
    result.point = place.point;
}

Projection projectOnto(const CCurve& curve, double radius, const CPoint2& point, CCurvePoint& foot)
{
    CCurve::Place place;
    const Projection status = curve.project(point, place);
    // On failure foot keeps whatever it held before.
    if (status != Projection::Failed)
    {
        describe(place, radius, foot);
        foot.stationing = place.distance;
    }
    return status;
}

} // namespace

CPoint2 arcCentre(const CPoint2& start, const CPoint2& end, double radius, bool* valid)
{
    const CPoint2 halfChord = (end - start) / 2.0;
    const double reach = halfChord.length();
    if (valid != nullptr)
        *valid = reach > 0.0 && radius != 0.0 && reach <= std::abs(radius) + Calculations::kRadiusShortfall;

    // The sign of the radius picks the side: from (0, 0) to (0, 6) with radius 5 the half chord is
    // 3, the offset 4 and the centre (4, 3); radius -5 gives (-4, 3).
    const double toTheRight = std::copysign(cathetus(reach, std::abs(radius)), radius);
    return start + halfChord + halfChord.unitVector().rightNormal() * toTheRight;
}

double arcLength(const CPoint2& start, const CPoint2& end, double radius)
{
    return CCurve::shortArc(start, end, radius).length();
}

void pointOnArc(const CPoint2& start, const CPoint2& end, double radius, double distance, CCurvePoint& result)
{
    describe(CCurve::shortArc(start, end, radius).at(distance), radius, result);
}

bool arcEndFromStart(const CPoint2& start, const CAngle& startDirection, double length, double radius, CPoint2& end,
                     CAngle& endDirection)
{
    end = start;
    endDirection = startDirection;
    // The negated comparison also turns away a length that is NaN. For radius 100 the limit is one
    // turn, about 628.319 m, plus the rounding allowance.
    if (radius == 0.0 || !(length <= CAngle::kTwoPi * std::abs(radius) + kRoundingAllowance))
        return false;

    const CCurve arc(start, CPoint2::towards(startDirection), length, curvatureOf(radius), curvatureOf(radius));
    if (!arc.end().point.isFinite())
        return false;
    end = arc.end().point;
    endDirection = arc.end().tangent.azimuth();
    return true;
}

Projection projectOntoArc(const CPoint2& start, const CPoint2& end, double radius, const CPoint2& point,
                          CCurvePoint& foot)
{
    return projectOnto(CCurve::shortArc(start, end, radius), radius, point, foot);
}

void pointOnStraight(const CPoint2& start, const CPoint2& end, double distance, CCurvePoint& result)
{
    // At exactly the full length the stored end is used, since it is the caller's own point,
    // whereas at() could differ from it by rounding.
    const CCurve straight = CCurve::straight(start, end);
    if (straight.length() == 0.0)
        result.point = start;
    else
        describe(distance == straight.length() ? straight.end() : straight.at(distance), 0.0, result);
}

Projection projectOntoStraight(const CPoint2& start, const CPoint2& end, const CPoint2& point, CCurvePoint& foot)
{
    return projectOnto(CCurve::straight(start, end), 0.0, point, foot);
}

} // namespace QDX
