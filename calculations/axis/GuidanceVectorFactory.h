#pragma once

#include "calculations/Export.h"
#include "calculations/axis/GuidanceVectorDefinition.h"

#include <memory>

namespace QDX::Calculations
{

class AxisDefinition;
class ThProfileDefinition;

/// Builds the usual kinds of guidance vector. The result is never null. A straight vector has a direction of length
/// 1, or (0, 0, 0) when its input gives it none.
class QDX_CALCULATIONS_EXPORT GuidanceVectorFactory
{
public:
    static std::unique_ptr<GuidanceVectorDefinition> createAsAxisParallelFromAxisCoordinate(const AxisPoint& origin);

    static std::unique_ptr<GuidanceVectorDefinition>
    createAsStraightFromAxisCoordinateAndVectorComponents(const AxisPoint& origin, const GuidanceOffsets& components);

    /// Outwards, at right angles to the profile where it is nearest to the origin.
    static std::unique_ptr<GuidanceVectorDefinition>
    createAsStraightRadialFromAxisCoordinateAndProfile(const std::shared_ptr<const ThProfileDefinition>& profile,
                                                       const AxisPoint& origin);

    /// In the cross-section; the angle is in radians from up towards the right.
    static std::unique_ptr<GuidanceVectorDefinition>
    createAsStraightInProfilePlaneWithVerticalAngle(const AxisPoint& origin, double angle);

    /// From the origin towards the target. The flags say how both are converted to the grid.
    static std::unique_ptr<GuidanceVectorDefinition>
    createAsStraightFromPairOfAxisCoordinates(const std::shared_ptr<const AxisDefinition>& axis,
                                              const AxisPoint& origin, const AxisPoint& target, bool perpendicular,
                                              bool withTransverseSlope);
};

} // namespace QDX::Calculations
