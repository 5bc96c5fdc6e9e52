#pragma once

#include "calculations/kernel/Segment.h"
#include "calculations/kernel/ShapeBase.h"

#include <optional>

namespace QDX
{

/// A vertex of a horizontal alignment or a profile, with the geometry of the segment that ends at it.
/// Radii are positive clockwise, and 0 for a straight.
class CPointShape : public CShapeBase
{
public:
    /// How a curve was laid out from its start. Its two vertices cannot tell a long arc from a short one, and say
    /// little of a half circle and nothing of a full one.
    struct Layout
    {
        double startAzimuth = 0.0;
        double length = 0.0;
    };

    ShapeType typeId() const override { return ShapeType::Point; }

    const CPoint2& point() const { return m_point; }
    double getX() const { return m_point.x; }
    double getY() const { return m_point.y; }
    void setX(double x) { m_point.x = x; }
    void setY(double y) { m_point.y = y; }

    /// Of a transition curve, the radius at its end.
    double radius() const { return m_radius; }
    void setRadius(double radius) { m_radius = radius; }

    double startRadius() const { return m_startRadius; }
    void setStartRadius(double radius) { m_startRadius = radius; }

    /// The clothoid parameter A.
    double parameter() const { return m_parameter; }
    void setParameter(double parameter) { m_parameter = parameter; }

    /// Without a layout, an arc is the one of at most a half circle.
    void setLayout(const Layout& layout) { m_layout = layout; }

    void prepare() override;
    const CSegment* segment() const final { return m_segment ? &*m_segment : nullptr; }

private:
    std::optional<CSegment> segmentFrom(const CPointShape& start) const;
    CCurve layOut(const CCurve& shape, const CPoint2& start) const;

    CPoint2 m_point;
    double m_radius = 0.0;
    double m_startRadius = 0.0;
    double m_parameter = 0.0;
    std::optional<Layout> m_layout;
    std::optional<CSegment> m_segment;
};

/// Projects onto the segment that ends at `vertex`, and fails when none does. The offset is positive to the right.
Projection projectOntoSegment(const CShapeBase& vertex, const CPoint2& point, CCurvePoint& foot, double& offset);

} // namespace QDX
