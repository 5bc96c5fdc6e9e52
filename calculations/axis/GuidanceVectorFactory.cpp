/*
 * Creates guidance vectors from several kinds of input. The straight ones all pass through
 * `createAsStraightFromAxisCoordinateAndVectorComponents`, so their direction has length 1, or is
 * zero when the input points nowhere. That method in turn starts from an axis-parallel vector and
 * changes its kind.
 */
#include "calculations/axis/GuidanceVectorFactory.h"

#include "calculations/axis/AxisAttitude.h"
#include "calculations/axis/AxisDefinition.h"
#include "calculations/axis/GuidanceDirection.h"
#include "calculations/geometry/Utilities.h"
#include "calculations/profile/ThProfileCalculator.h"

#include <cmath>

namespace QDX::Calculations
{

std::unique_ptr<GuidanceVectorDefinition>
GuidanceVectorFactory::createAsAxisParallelFromAxisCoordinate(const AxisPoint& origin)
{
    // A new definition is axis-parallel already, so only the origin remains to be set.
    auto vector = std::make_unique<GuidanceVectorDefinition>();
    vector->setVectorOriginPoint(origin);
    return vector;
}

// Components of no usable length still give a straight vector, with the direction (0, 0, 0), and
// not an axis-parallel one.
std::unique_ptr<GuidanceVectorDefinition>
GuidanceVectorFactory::createAsStraightFromAxisCoordinateAndVectorComponents(const AxisPoint& origin,
                                                                             const GuidanceOffsets& components)
{
    auto vector = createAsAxisParallelFromAxisCoordinate(origin);
    vector->setVectorDirectionAsStraight(unitDirection(components));
    return vector;
}

std::unique_ptr<GuidanceVectorDefinition> GuidanceVectorFactory::createAsStraightRadialFromAxisCoordinateAndProfile(
    const std::shared_ptr<const ThProfileDefinition>& profile, const AxisPoint& origin)
{
    // The origin's offsets serve as the point in the profile plane, x to the right and y up. With
    // a forward part of 0 the vector stays in the section.
    const Point2D normal =
        ThProfileCalculator(profile).outwardNormalAt({origin.horizontalOffset, origin.verticalOffset});
    return createAsStraightFromAxisCoordinateAndVectorComponents(origin, {0.0, normal.x, normal.y});
}

// The angle counts from up towards the right: 0 gives (0, 0, 1), and a sixth of pi gives about (0,
// 0.5, 0.87).
std::unique_ptr<GuidanceVectorDefinition>
GuidanceVectorFactory::createAsStraightInProfilePlaneWithVerticalAngle(const AxisPoint& origin, double angle)
{
    return createAsStraightFromAxisCoordinateAndVectorComponents(origin, {0.0, std::sin(angle), std::cos(angle)});
}

std::unique_ptr<GuidanceVectorDefinition>
GuidanceVectorFactory::createAsStraightFromPairOfAxisCoordinates(const std::shared_ptr<const AxisDefinition>& axis,
                                                                 const AxisPoint& origin, const AxisPoint& target,
                                                                 bool perpendicular, bool withTransverseSlope)
{
    const AxisCalculator calculator(axis);
    const auto attitude = AxisAttitude::at(calculator, origin.stationing);
    ENHPoint from;
    ENHPoint to;
    // A point off the axis must not be taken for the origin of the grid, and the vector aimed there.
    if (!attitude || !calculator.axisPointToEnhPoint(origin, from, perpendicular, withTransverseSlope) ||
        !calculator.axisPointToEnhPoint(target, to, perpendicular, withTransverseSlope))
        return createAsStraightFromAxisCoordinateAndVectorComponents(origin, {});

    // Expressed in the attitude at the origin, transverse slope included even if the points were
    // converted without it, because `GuidanceCalculator` applies that slope when it turns the
    // direction back into the grid.
    const GuidanceOffsets direction = asGuidanceOffsets(Utilities::rotateENHdiffToAxisDirectionComponents(
        to - from, attitude->azimuth, attitude->longSlope, attitude->transSlopePercent));
    // Outside 3-D mode the components are tilted to the vertical section, which
    // `GuidanceCalculator` undoes. For a target level with the origin on a slope of 0.05 rad,
    // about (0.9988, 0, -0.05) becomes (1, 0, 0). The vector therefore aims at the target only in
    // a calculator of the same mode.
    const bool threeD = perpendicular || axis->isShaftAxis();
    return createAsStraightFromAxisCoordinateAndVectorComponents(
        origin, threeD ? direction : tiltedUp(direction, attitude->longSlope));
}

} // namespace QDX::Calculations
