/*
 * Keeps the origin, the axis-parallel flag and the direction of a guidance vector. The projected
 * angles are not stored: they are derived from the direction when asked for, and setting a pair of
 * them replaces the direction. To define a straight vector by angles, call
 * `setVectorDirectionAsStraight` first to clear the flag, since it would overwrite a direction set
 * before it.
 */
#include "calculations/axis/GuidanceVectorDefinition.h"

#include "calculations/axis/GuidanceDirection.h"
#include "calculations/geometry/Utilities.h"

namespace QDX::Calculations
{

void GuidanceVectorDefinition::setVectorOriginPoint(const AxisPoint& origin)
{
    m_origin = origin;
}

AxisPoint GuidanceVectorDefinition::getVectorOriginPoint() const
{
    return m_origin;
}

void GuidanceVectorDefinition::setVectorDirectionAsAxisParallel()
{
    m_axisParallel = true;
    m_direction = {};
}

// A vector such as (0, 0, 2) is returned just so by the getter; `GuidanceCalculator` brings it to
// length 1 for its own use.
void GuidanceVectorDefinition::setVectorDirectionAsStraight(const GuidanceOffsets& direction)
{
    m_axisParallel = false;
    m_direction = direction;
}

GuidanceOffsets GuidanceVectorDefinition::getVectorDirection() const
{
    return m_direction;
}

bool GuidanceVectorDefinition::isVectorDirectionAxisParallel() const
{
    return m_axisParallel;
}

// Depends on the right and up components only: (0, 1, 1) gives a quarter of pi, whatever the
// forward part.
double GuidanceVectorDefinition::getGuidanceAngleProjectedInFrontViewPlane() const
{
    return Utilities::getGuidanceAngleInFrontView(asAxisComponents(m_direction));
}

// Depends on the forward and right components only, so (1, 1, 0) gives a quarter of pi.
double GuidanceVectorDefinition::getGuidanceAngleProjectedInTopViewPlane() const
{
    return Utilities::getGuidanceAngleInTopView(asAxisComponents(m_direction));
}

double GuidanceVectorDefinition::getGuidanceAngleProjectedInSideViewPlane() const
{
    return Utilities::getGuidanceAngleInSideView(asAxisComponents(m_direction));
}

// The two views share the component to the right, which ties the other two together.
void GuidanceVectorDefinition::setVectorDirectionFromProjectedAnglesFrontAndTopViewPlane(double front, double top,
                                                                                         double length)
{
    m_direction = asGuidanceOffsets(Utilities::getGuidanceVectorFromFrontAndTopViewAngles(front, top, length));
}

// The top view angle comes first here but second in the method above. Both are plain doubles, so
// the compiler does not notice a swap.
void GuidanceVectorDefinition::setVectorDirectionFromProjectedAnglesTopAndSideViewPlane(double top, double side,
                                                                                        double length)
{
    m_direction = asGuidanceOffsets(Utilities::getGuidanceVectorFromTopAndSideViewAngles(top, side, length));
}

// Here the up component is the one that both views share.
void GuidanceVectorDefinition::setVectorDirectionFromProjectedAnglesFrontAndSideViewPlane(double front, double side,
                                                                                          double length)
{
    m_direction = asGuidanceOffsets(Utilities::getGuidanceVectorFromFrontAndSideViewAngles(front, side, length));
}

} // namespace QDX::Calculations
