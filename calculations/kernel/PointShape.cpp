#include "calculations/kernel/PointShape.h"

#include "calculations/kernel/TransitionSpan.h"

namespace QDX
{
namespace
{

/// A chord shorter than this share of its curve magnifies the rounding of the vertices too much to orient the curve by.
constexpr double kShortestGuidingChord = 0.25;

/// Up to this sweep, in radians, two vertices and the radius fix an arc as exactly as they are given themselves.
/// Towards the half circle, a millimetre in the chord moves the middle of the arc by decimetres.
constexpr double kWidestSweepByRadius = CAngle::kTwoPi / 3.0;

} // namespace

void CPointShape::prepare()
{
    m_segment.reset();
    const auto* start = dynamic_cast<const CPointShape*>(previous());
    if (start == nullptr || !(stationing() > start->stationing()))
        return;

    m_segment = segmentFrom(*start);
    if (m_segment && !(m_segment->curve().length() > 0.0 && m_segment->curve().middle().point.isFinite()))
        m_segment.reset();
}

std::optional<CSegment> CPointShape::segmentFrom(const CPointShape& start) const
{
    CCurvePoint from{start.stationing(), {}, 0.0, start.point()};
    CCurvePoint to{stationing(), {}, 0.0, m_point};
    const double azimuth = m_layout ? m_layout->startAzimuth : 0.0;

    switch (getCode())
    {
    case ShapeCode::Straight:
        return CSegment(CCurve::straight(from.point, to.point), from, to);

    case ShapeCode::Arc:
    {
        from.radius = to.radius = m_radius;
        if (!m_layout || m_layout->length <= kWidestSweepByRadius * std::abs(m_radius))
            return CSegment(CCurve::shortArc(from.point, to.point, m_radius), from, to);
        const CCurve shape({}, CPoint2::towards(azimuth), m_layout->length, curvatureOf(m_radius),
                           curvatureOf(m_radius));
        return CSegment(layOut(shape, from.point), from, to);
    }

    case ShapeCode::Transition:
    {
        from.radius = m_startRadius;
        to.radius = m_radius;
        CTransitionSpan span{std::abs(m_parameter), to, from};
        classifyTransition(span);
        return CSegment(layOut(transitionShape(span, azimuth), from.point), from, to);
    }

    default:
        return std::nullopt;
    }
}

CCurve CPointShape::layOut(const CCurve& shape, const CPoint2& start) const
{
    const double chord = (shape.end().point - shape.start().point).length();
    if (m_layout && chord < kShortestGuidingChord * shape.length())
        return shape.endingAt(m_point);
    return shape.laidBetween(start, m_point);
}

Projection projectOntoSegment(const CShapeBase& vertex, const CPoint2& point, CCurvePoint& foot, double& offset)
{
    const CSegment* segment = vertex.segment();
    return segment != nullptr ? segment->project(point, foot, offset) : Projection::Failed;
}

} // namespace QDX
