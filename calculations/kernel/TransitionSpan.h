#pragma once

#include "calculations/kernel/Curve.h"
#include "calculations/kernel/TransitionCurve.h"

namespace QDX
{

/// A clothoid laid between two vertices. The directions of `start` and `end` are not read.
struct CTransitionSpan
{
    CLength parameter; ///< A.
    CCurvePoint end;
    CCurvePoint start;
    TransitionKind kind = TransitionKind::Entry;
};

/// Sets the kind, which the functions below rely on. A radius below 0.2 m counts as a straight.
void classifyTransition(CTransitionSpan& span);

/// The span's shape as its radii and parameter give it, starting at (0, 0) with the given azimuth.
CCurve transitionShape(const CTransitionSpan& span, double startAzimuth);

/// Where the clothoid, carried on, is straight. Fails when the radii are so close that this is out of reach.
bool clothoidOrigin(const CTransitionSpan& span, CPoint2& origin);

void pointOnTransition(const CTransitionSpan& span, double stationing, CCurvePoint& result);

/// Finds the foot by iteration from a stationing. Fails when there is none on the span, or it is over 2 km away.
Projection refineOnTransition(const CTransitionSpan& span, double firstStationing, const CPoint2& point,
                              CCurvePoint& foot);

/// `kEndTolerance` applies at both ends. Fails for a point more than 2 km to the side.
Projection projectOntoTransition(const CTransitionSpan& span, const CPoint2& point, CCurvePoint& foot);

} // namespace QDX
