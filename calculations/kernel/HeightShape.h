#pragma once

#include "calculations/kernel/ShapeBase.h"
#include "calculations/kernel/VerticalCurve.h"

namespace QDX
{

/// A point of the gradient where two grade lines meet.
class CHeightShape : public CShapeBase
{
public:
    ShapeType typeId() const override { return ShapeType::Height; }

    double height() const { return m_height; }
    void setHeight(double height) { m_height = height; }

    /// Of the rounding; 0 for a kink.
    double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }

    /// (stationing, height).
    CPoint2 point() const { return {stationing(), m_height}; }

    void prepare() override;

    /// Also true of a rounding that has nothing to round: one of radius 0, or between equal grades.
    bool isKink() const { return m_isKink; }

    /// Null for a kink, at the ends of the gradient, and when a neighbour has the same stationing.
    const CVerticalCurve* rounding() const
    {
        return m_rounding.kind() == CVerticalCurve::Kind::NotSolved ? nullptr : &m_rounding;
    }

private:
    double m_height = 0.0;
    double m_radius = 0.0;
    bool m_isKink = true;
    CVerticalCurve m_rounding;
};

} // namespace QDX
