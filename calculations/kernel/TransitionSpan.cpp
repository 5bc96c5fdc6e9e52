/*
 * Answers questions about a clothoid between two vertices by building a `CSegment` anew for each
 * call. `transitionShape` derives curvatures and length, `segmentOf` lays that shape between the
 * two points, and the other functions query the result. `classifyTransition` has to run first,
 * because the kind decides which end counts as straight.
 */
#include "calculations/kernel/TransitionSpan.h"

#include "calculations/kernel/Segment.h"

namespace QDX
{
namespace
{

constexpr double kSmallestRadius = 0.2;

CSegment segmentOf(const CTransitionSpan& span)
{
    // The azimuth of 0 is arbitrary, since the shape is then laid between the two points.
    return {transitionShape(span, 0.0).laidBetween(span.start.point, span.end.point), span.start, span.end};
}

} // namespace

void classifyTransition(CTransitionSpan& span)
{
    // Dropping the signs means that `Reversing` never results. Radii of 0.1 and -300 become 0 and
    // 300, an `Entry`.
    const auto size = [](double radius) { return std::abs(radius) < kSmallestRadius ? 0.0 : std::abs(radius); };
    span.kind = classifyRadii(size(span.start.radius), size(span.end.radius));
}

CCurve transitionShape(const CTransitionSpan& span, double startAzimuth)
{
    // The kind overrides the stored radius, so a start radius of 0.1 in an entry gives curvature 0
    // and not 10.
    const double startCurvature = span.kind == TransitionKind::Entry ? 0.0 : curvatureOf(span.start.radius);
    const double endCurvature = span.kind == TransitionKind::Exit ? 0.0 : curvatureOf(span.end.radius);

    // The parameter gives the true length even where the stationing has a break.
    double length = span.parameter.square() * std::abs(endCurvature - startCurvature);
    // With A = 100 and curvatures 0 and 0.002 the length is 10000 * 0.002 = 20 m. A zero
    // parameter, equal curvatures or a non-finite product fall back to the stationings.
    if (!std::isnormal(length))
        length = span.end.stationing - span.start.stationing;
    return {{}, CPoint2::towards(startAzimuth), length, startCurvature, endCurvature};
}

bool clothoidOrigin(const CTransitionSpan& span, CPoint2& origin)
{
    const CCurve curve = segmentOf(span).curve();
    if (!curve.isClothoid())
        return false;

    const double startCurvature = curve.curvatureAt(0.0);
    // Solves the linear curvature for zero. Over 100 m from 0.001 to 0.002 this gives -100, so the
    // origin lies 100 m before the start.
    const double distance = curve.length() * startCurvature / (startCurvature - curve.curvatureAt(curve.length()));
    if (!curve.isExactAt(distance))
        return false;
    origin = curve.at(distance).point;
    return true;
}

void pointOnTransition(const CTransitionSpan& span, double stationing, CCurvePoint& result)
{
    result = segmentOf(span).pointAt(stationing);
}

Projection refineOnTransition(const CTransitionSpan& span, double firstStationing, const CPoint2& point,
                              CCurvePoint& foot)
{
    const CSegment segment = segmentOf(span);
    const CCurve& curve = segment.curve();
    const CCurve::Place place = curve.refineFoot(point, segment.distanceAt(firstStationing), 0.0, curve.length());
    // A remainder along the tangent means that the search stopped without a true foot, as at an
    // end of the span. The negated comparison also rejects NaN.
    if (!(std::abs(place.along(point)) <= kEndTolerance) || !segment.takesOffset(place.across(point)))
        return Projection::Failed;
    foot = segment.describe(place);
    return Projection::OnElement;
}

Projection projectOntoTransition(const CTransitionSpan& span, const CPoint2& point, CCurvePoint& foot)
{
    double offset = 0.0;
    return segmentOf(span).project(point, foot, offset);
}

} // namespace QDX
