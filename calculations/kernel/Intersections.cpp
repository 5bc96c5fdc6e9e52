/*
 * Finds where lines, segments, circles and arcs cross by solving the unbounded figures first and
 * then narrowing the result. The segment tests keep a crossing of two lines only if
 * isPointOnSegment accepts it, and the arc tests sort the points of the circle test with isOnArc.
 * Output points may already be written when a narrower test answers None, so they count only
 * together with the returned value.
 */
#include "calculations/kernel/Intersections.h"

#include "calculations/kernel/Constructions.h"

#include <algorithm>

namespace QDX
{
namespace
{

/// A line that misses or cuts a circle by less than this touches it. Metres.
constexpr double kTouching = 1e-10;

bool isAtEitherEnd(const CPoint2& start, const CPoint2& end, const CPoint2& point)
{
    return std::min(distanceBetween(start, point), distanceBetween(end, point)) <= kRoundingAllowance;
}

// Of the points of its circle, a clockwise arc holds those to the left of its chord.
bool isOnArc(const CPoint2& start, const CPoint2& end, double radius, const CPoint2& pointOfCircle)
{
    // The cross product is positive to the left. From (0, 0) to (0, 6) with radius 5, the middle
    // of the arc at (-1, 3) gives 36 / 6 = 6 and is held, while (9, 3) gives -54 and is not. Near
    // an end rounding may flip the sign, hence the added distance test.
    const double toTheLeft = (end - start).cross(pointOfCircle - start);
    return (radius > 0.0 ? toTheLeft >= 0.0 : toTheLeft <= 0.0) || isAtEitherEnd(start, end, pointOfCircle);
}

} // namespace

Intersection intersectLines(const CPoint2& a, const CPoint2& b, const CPoint2& c, const CPoint2& d, CPoint2& crossing)
{
    if (a == b || c == d)
        return Intersection::None;

    // Grid coordinates run to millions of metres; their products would cost us the millimetre.
    const CPoint2 first = b - a;
    const CPoint2 second = d - c;
    const double apart = first.cross(a - c);
    const double convergence = first.cross(second);
    if (convergence == 0.0)
        return apart == 0.0 ? Intersection::SameLine : Intersection::None;

    // With a = (0, 0), b = (4, 0), c = (1, -1) and d = (1, 1) the quotient is 4 / 8, so the
    // crossing is half way from c to d, at (1, 0). Nearly parallel lines can make it overflow, and
    // crossing is then left as it was.
    const CPoint2 point = c + second * (apart / convergence);
    if (!point.isFinite())
        return Intersection::None;
    crossing = point;
    return Intersection::OnePoint;
}

bool isPointOnSegment(const CPoint2& start, const CPoint2& end, const CPoint2& point)
{
    const CPoint2 chord = end - start;
    const double length = chord.length();
    if (length == 0.0)
        return isAtEitherEnd(start, end, point);

    // Dividing by the length turns both products into metres, to be held against tolerances in
    // metres.
    const double along = chord.dot(point - start) / length;
    const double across = chord.cross(point - start) / length;
    return along >= -kRoundingAllowance && along <= length + kRoundingAllowance && std::abs(across) <= kNegligible;
}

Intersection intersectLineWithSegment(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                      CPoint2& crossing)
{
    const Intersection found = intersectLines(a, b, start, end, crossing);
    return found == Intersection::OnePoint && !isPointOnSegment(start, end, crossing) ? Intersection::None : found;
}

Intersection intersectSegments(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                               CPoint2& crossing)
{
    const Intersection found = intersectLineWithSegment(a, b, start, end, crossing);
    if (found == Intersection::OnePoint)
        return isPointOnSegment(a, b, crossing) ? found : Intersection::None;

    // All four ends are tried, because when one segment contains the other, only the inner one's
    // ends need lie on both.
    const bool overlap =
        found == Intersection::SameLine && (isPointOnSegment(start, end, a) || isPointOnSegment(start, end, b) ||
                                            isPointOnSegment(a, b, start) || isPointOnSegment(a, b, end));
    return overlap ? found : Intersection::None;
}

Intersection intersectLineWithCircle(const CPoint2& a, const CPoint2& b, const CPoint2& centre, double radius,
                                     CPoint2& first, CPoint2& second)
{
    const CPoint2 direction = (b - a).unitVector();
    // This is the signed distance between line and centre: with radius 5 and 3 aside, depth is 2
    // and the crossings lie 4 to either side of middle.
    const double aside = direction.cross(a - centre);
    const double depth = std::abs(radius) - std::abs(aside);
    if (a == b || !std::isfinite(depth) || depth < -kTouching)
        return Intersection::None;

    const bool touches = depth <= kTouching;
    const CPoint2 middle = centre + direction.leftNormal() * aside;
    const CPoint2 halfChord = touches ? CPoint2() : direction * cathetus(aside, radius);
    first = middle + halfChord;
    second = middle - halfChord;
    return touches ? Intersection::Tangent : Intersection::TwoPoints;
}

Intersection intersectLineWithArcAtCentre(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                          const CPoint2& centre, double radius, CPoint2& first, CPoint2& second)
{
    const Intersection found = intersectLineWithCircle(a, b, centre, radius, first, second);
    if (found == Intersection::None)
        return found;

    const bool holdsFirst = isOnArc(start, end, radius, first);
    const bool holdsSecond = isOnArc(start, end, radius, second);
    // A tangent always ends here, since its two points are equal.
    if (holdsFirst == holdsSecond)
        return holdsFirst ? found : Intersection::None;

    if (holdsFirst)
        second = first;
    else
        first = second;
    return Intersection::OnePoint;
}

Intersection intersectLineWithArc(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                  double radius, CPoint2& first, CPoint2& second)
{
    if (radius == 0.0 || start == end)
    {
        // Only the chord is left to cross, and a line running along it answers None, not SameLine.
        if (intersectLineWithSegment(a, b, start, end, first) != Intersection::OnePoint)
            return Intersection::None;
        second = first;
        return Intersection::OnePoint;
    }

    const CPoint2 centre = arcCentre(start, end, radius);
    // The radius is measured because the given one may be too short: radius 2 on a chord of 6 puts
    // the centre mid-chord, 3 from either end. The sign is kept for isOnArc.
    const double usedRadius = std::copysign(distanceBetween(centre, start), radius);
    return intersectLineWithArcAtCentre(a, b, start, end, centre, usedRadius, first, second);
}

} // namespace QDX
