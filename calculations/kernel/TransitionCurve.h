#pragma once

#include "calculations/kernel/Point2.h"

namespace QDX
{

enum class TransitionKind
{
    Entry = 0,      ///< From a straight into a curve.
    Exit = 1,       ///< From a curve into a straight.
    Tightening = 2, ///< From the larger radius to the smaller.
    Opening = 3,
    Reversing = 4 ///< Between radii of opposite sense.
};

/// Radii are positive clockwise, and 0 for a straight.
TransitionKind classifyRadii(double startRadius, double endRadius);

struct TransitionDimensions
{
    double startRadius = 0.0;
    double endRadius = 0.0;
    double length = 0.0;
};

/// The law by which a curve passes from one radius to another. Results are for a distance from the curve's start, in a
/// frame with x along the tangent there and y towards the inside of the bend; the sense of the radii plays no part.
class CTransitionCurve
{
public:
    virtual ~CTransitionCurve() = default;

    virtual bool curvatureAt(double distance, const TransitionDimensions& size, double& curvature) const = 0;
    /// The angle between the tangent and that at the start.
    virtual bool deflectionAt(double distance, const TransitionDimensions& size, double& deflection) const = 0;
    virtual bool localX(double distance, const TransitionDimensions& size, double& x) const = 0;
    virtual bool localY(double distance, const TransitionDimensions& size, double& y) const = 0;
};

/// The curvature changes linearly with the length.
class CClothoid : public CTransitionCurve
{
public:
    bool curvatureAt(double distance, const TransitionDimensions& size, double& curvature) const override;
    bool deflectionAt(double distance, const TransitionDimensions& size, double& deflection) const override;
    bool localX(double distance, const TransitionDimensions& size, double& x) const override;
    bool localY(double distance, const TransitionDimensions& size, double& y) const override;
};

/// Without sign; 0 where the curve is straight.
bool radiusAt(const CTransitionCurve& curve, double distance, const TransitionDimensions& size, double& radius);

/// The state at a distance along a curve laid out from its start. Fails, with the state at the start, outside the
/// curve, for equal radii and for radii of opposite sense.
bool evaluateTransition(const CTransitionCurve& curve, const CPoint2& start, const CAngle& startDirection,
                        const TransitionDimensions& size, double distance, CPoint2& point, CAngle& direction,
                        double& radius);

bool evaluateClothoid(const CPoint2& start, const CAngle& startDirection, const TransitionDimensions& size,
                      double distance, CPoint2& point, CAngle& direction, double& radius);

} // namespace QDX
