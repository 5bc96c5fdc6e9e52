#pragma once

#include "calculations/kernel/CurvePoint.h"

/// Straights and circular arcs in a plane.
///
/// An arc is given by its start, its end and a signed radius, positive clockwise, and is never longer than a half
/// circle. A radius too short for the chord gives the half circle on that chord, and a radius of 0 the chord itself,
/// so finite input has a finite result.
namespace QDX
{

/// `valid` is cleared when start and end coincide (the centre is then the start), when the radius is 0, and when it is
/// more than 2 mm short of half the chord (the centre is then the middle of the chord).
CPoint2 arcCentre(const CPoint2& start, const CPoint2& end, double radius, bool* valid = nullptr);

double arcLength(const CPoint2& start, const CPoint2& end, double radius);

/// Writes direction, radius and point, but not the stationing. Runs on beyond the ends.
void pointOnArc(const CPoint2& start, const CPoint2& end, double radius, double distance, CCurvePoint& result);

/// Fails, with the start as the end, for a radius of 0 and for more than a full circle.
bool arcEndFromStart(const CPoint2& start, const CAngle& startDirection, double length, double radius, CPoint2& end,
                     CAngle& endDirection);

/// The stationing is the distance from the start, kept within the arc. `kEndTolerance` applies at both ends.
Projection projectOntoArc(const CPoint2& start, const CPoint2& end, double radius, const CPoint2& point,
                          CCurvePoint& foot);

/// Writes direction, radius and point, or only the point when start and end coincide. Runs on beyond the ends.
void pointOnStraight(const CPoint2& start, const CPoint2& end, double distance, CCurvePoint& result);

/// The stationing is the distance from the start, kept within the straight.
Projection projectOntoStraight(const CPoint2& start, const CPoint2& end, const CPoint2& point, CCurvePoint& foot);

inline CPoint2 pointAtAzimuth(const CPoint2& point, double azimuth, double distance)
{
    return point + CPoint2::towards(azimuth) * distance;
}

inline double distanceBetween(const CPoint2& a, const CPoint2& b)
{
    return (b - a).length();
}

} // namespace QDX
