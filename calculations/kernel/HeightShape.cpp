#include "calculations/kernel/HeightShape.h"

namespace QDX
{

void CHeightShape::prepare()
{
    m_rounding = {};
    m_isKink = getCode() == ShapeCode::Kink || m_radius == 0.0;

    const auto* before = dynamic_cast<const CHeightShape*>(previous());
    const auto* after = dynamic_cast<const CHeightShape*>(next());
    if (m_isKink || before == nullptr || after == nullptr)
        return;

    const bool isArc = getCode() == ShapeCode::ArcRounding;
    const bool solved = m_rounding.solve(isArc ? CVerticalCurve::Kind::Arc : CVerticalCurve::Kind::Parabola,
                                         before->point(), point(), after->point(), m_radius);

    // With the stationings in order, a rounding fails or has no extent only when the grades are equal.
    const bool isInOrder = before->stationing() < stationing() && stationing() < after->stationing();
    if (isInOrder && (!solved || m_rounding.end().x - m_rounding.start().x < kNegligible))
    {
        m_rounding = {};
        m_isKink = true;
    }
}

} // namespace QDX
