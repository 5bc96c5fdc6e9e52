/*
 * Evaluates a transition curve in a local frame and lays the result out from a given start point
 * and direction. `evaluateTransition` asks the curve for its local point, deflection and
 * curvature, which carry no sign, and puts the sense of the radii back only at the end.
 * `CClothoid` interpolates the curvature itself and takes its local points from a `CCurve` laid at
 * the origin. No state is kept between calls.
 */
#include "calculations/kernel/TransitionCurve.h"

#include "calculations/kernel/Curve.h"

namespace QDX
{
namespace
{

bool localPoint(double distance, const TransitionDimensions& size, CPoint2& point)
{
    // Both curvatures are made negative, so the curve bends towards +y whatever the sense of the
    // given radii.
    const auto leftwards = [](double radius) { return -std::abs(curvatureOf(radius)); };
    const CCurve curve({}, {1.0, 0.0}, size.length, leftwards(size.startRadius), leftwards(size.endRadius));
    point = curve.at(distance).point;
    return curve.isExactAt(distance) && point.isFinite();
}

} // namespace

TransitionKind classifyRadii(double startRadius, double endRadius)
{
    // The tests for a straight come first because a zero has a sign bit too: from -500 to 0 would
    // otherwise count as reversing. Two zeros give `Entry`.
    if (startRadius == 0.0)
        return TransitionKind::Entry;
    if (endRadius == 0.0)
        return TransitionKind::Exit;
    if (std::signbit(startRadius) != std::signbit(endRadius))
        return TransitionKind::Reversing;
    // Equal radii of the same sense end up as `Opening`.
    return std::abs(endRadius) < std::abs(startRadius) ? TransitionKind::Tightening : TransitionKind::Opening;
}

bool CClothoid::curvatureAt(double distance, const TransitionDimensions& size, double& curvature) const
{
    if (size.length <= 0.0 || size.startRadius == size.endRadius)
        return false;
    // Curvature is interpolated, not radius: halfway from radius 1000 to 500 it is 0.0015, a
    // radius of about 667 and not 750.
    curvature = std::abs(std::lerp(curvatureOf(size.startRadius), curvatureOf(size.endRadius), distance / size.length));
    return std::isfinite(curvature);
}

bool CClothoid::deflectionAt(double distance, const TransitionDimensions& size, double& deflection) const
{
    double meanCurvature = 0.0;
    // The curvature is linear, so its mean up to `distance` is its value at half of it. From
    // radius 1000 to 500 over 100 m, the full deflection is 0.0015 * 100 = 0.15 rad.
    deflection = curvatureAt(distance / 2.0, size, meanCurvature) ? meanCurvature * distance : 0.0;
    return true;
}

bool CClothoid::localX(double distance, const TransitionDimensions& size, double& x) const
{
    CPoint2 point;
    const bool found = localPoint(distance, size, point);
    x = point.x;
    return found;
}

bool CClothoid::localY(double distance, const TransitionDimensions& size, double& y) const
{
    CPoint2 point;
    const bool found = localPoint(distance, size, point);
    y = point.y;
    return found;
}

bool radiusAt(const CTransitionCurve& curve, double distance, const TransitionDimensions& size, double& radius)
{
    double curvature = 0.0;
    if (!curve.curvatureAt(distance, size, curvature))
        return false;
    radius = radiusOf(curvature);
    return true;
}

bool evaluateTransition(const CTransitionCurve& curve, const CPoint2& start, const CAngle& startDirection,
                        const TransitionDimensions& size, double distance, CPoint2& point, CAngle& direction,
                        double& radius)
{
    // Set before any test, so that each failure below leaves the state at the start.
    point = start;
    direction = startDirection;
    radius = size.startRadius;

    // Snapping to both ends keeps a distance that misses them by rounding alone from failing the
    // range test.
    if (std::abs(distance) <= kNegligible)
        distance = 0.0;
    if (std::abs(distance - size.length) <= kNegligible)
        distance = size.length;
    // Written as a negated range so that a NaN distance fails too.
    if (!(distance >= 0.0 && distance <= size.length) || size.length == 0.0 || size.startRadius == size.endRadius)
        return false;
    if (distance == 0.0)
        return true;

    CPoint2 local;
    double deflection = 0.0;
    double unsignedRadius = 0.0;
    if (classifyRadii(size.startRadius, size.endRadius) == TransitionKind::Reversing ||
        !curve.localX(distance, size, local.x) || !curve.localY(distance, size, local.y) ||
        !curve.deflectionAt(distance, size, deflection) || !radiusAt(curve, distance, size, unsignedRadius))
        return false;

    // The radii have no opposite signs here, so their sum has the sign of the bend even when one
    // is 0: 0 and -500 give -1.
    const double sense = size.startRadius + size.endRadius > 0.0 ? 1.0 : -1.0;
    // Local y points to the inside, which is to the right, or negative, for a clockwise bend.
    // Subtracting from a quarter turn changes the clockwise direction into an angle from the x
    // axis.
    point = start.plusRotated({local.x, -sense * local.y}, CAngle::kHalfPi - startDirection);
    direction = CAngle(startDirection + sense * deflection);
    radius = sense * unsignedRadius;
    return true;
}

bool evaluateClothoid(const CPoint2& start, const CAngle& startDirection, const TransitionDimensions& size,
                      double distance, CPoint2& point, CAngle& direction, double& radius)
{
    return evaluateTransition(CClothoid(), start, startDirection, size, distance, point, direction, radius);
}

} // namespace QDX
