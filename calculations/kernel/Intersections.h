#pragma once

#include "calculations/kernel/Point2.h"

/// Crossings of lines, segments, circles and arcs in a plane.
///
/// A line runs through `a` and `b` without end. Segments and arcs reach a micrometre past their ends, so that a line
/// through a vertex meets both of its neighbours. Arcs are given as in Constructions.h.
namespace QDX
{

enum class Intersection
{
    None = 0,
    OnePoint = 1,
    TwoPoints = 2,
    SameLine = 3,
    Tangent = 4
};

/// `None` for parallel lines, and when either is given by one point twice.
Intersection intersectLines(const CPoint2& a, const CPoint2& b, const CPoint2& c, const CPoint2& d, CPoint2& crossing);

bool isPointOnSegment(const CPoint2& start, const CPoint2& end, const CPoint2& point);

Intersection intersectLineWithSegment(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                      CPoint2& crossing);

/// `SameLine` only when the two segments overlap or touch.
Intersection intersectSegments(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                               CPoint2& crossing);

/// `first` lies further along the direction from `a` to `b`. A tangent point goes to both outputs.
Intersection intersectLineWithCircle(const CPoint2& a, const CPoint2& b, const CPoint2& centre, double radius,
                                     CPoint2& first, CPoint2& second);

/// As for the circle; a single crossing goes to both outputs.
Intersection intersectLineWithArcAtCentre(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                          const CPoint2& centre, double radius, CPoint2& first, CPoint2& second);

Intersection intersectLineWithArc(const CPoint2& a, const CPoint2& b, const CPoint2& start, const CPoint2& end,
                                  double radius, CPoint2& first, CPoint2& second);

} // namespace QDX
