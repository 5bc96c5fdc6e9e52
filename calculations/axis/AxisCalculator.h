#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/ENHPoint.h"

#include <memory>

namespace QDX::Calculations
{

class AxisDefinition;
class BlockAxisDefinition;

/// Converts between grid and axis coordinates along one alignment, to well within 0.01 mm. Cheap to make and to copy.
///
/// Offsets are in metres, positive to the right and upwards when looking towards increasing stationing. The vertical
/// section is plumb; the perpendicular one is tilted with the gradient. With the transverse slope, the offsets are
/// measured along and across that slope. On a tube a conversion fails, and leaves its output alone, beyond the ends
/// of the axis. Nothing succeeds with a value that is not finite.
///
/// In a shaft the vertical offset points north, and the horizontal one east when the shaft runs down, else west.
/// Section and slope do not matter there, and a conversion beyond the ends fails but still writes its output.
class QDX_CALCULATIONS_EXPORT AxisCalculator
{
public:
    explicit AxisCalculator(const std::shared_ptr<const AxisDefinition>& axis);
    /// Works on the block's own straight axis, and in its stationings.
    explicit AxisCalculator(const std::shared_ptr<const BlockAxisDefinition>& block);

    /// Where the axis passes over itself, the level nearest in space is taken.
    bool enhPointToAxisPoint(const ENHPoint& point, AxisPoint& result, bool perpendicular,
                             bool withTransverseSlope) const;
    bool axisPointToEnhPoint(const AxisPoint& point, ENHPoint& result, bool perpendicular,
                             bool withTransverseSlope) const;

    /// These four apply the transverse slope.
    bool enhPointToAxisPointVertical(const ENHPoint& point, AxisPoint& result) const;
    bool enhPointToAxisPointPerpendicular(const ENHPoint& point, AxisPoint& result) const;
    bool axisPointToEnhPointVertical(const AxisPoint& point, ENHPoint& result) const;
    bool axisPointToEnhPointPerpendicular(const AxisPoint& point, ENHPoint& result) const;

    /// The tunnel metre is the length along the gradient. On failure the output holds the input.
    bool stationingToTunnelmeter(double stationing, double& tunnelmeter) const;
    /// Succeeds beyond the ends of a tube, where the axis counts as level. On failure the output holds the input.
    bool tunnelmeterToStationing(double tunnelmeter, double& stationing) const;

    /// The azimuth lies in [0, 2 pi); the radius is positive to the right and 0 on a straight. The longitudinal slope
    /// is positive rising. The transverse slope is positive anticlockwise in radians, but clockwise in percent.
    /// Beyond the ends of a tube all are 0.
    bool axisPropertiesAtStationing(double stationing, double& azimuth, double& radius, double& longSlopeRad,
                                    double& longSlopePercent, double& transSlopeRad, double& transSlopePercent) const;

    /// The unit tangent of the plan line, and of the axis in space. In a shaft both are plumb.
    bool tangentAtStationingVertical(double stationing, ENHPoint& tangent) const;
    bool tangentAtStationingPerpendicular(double stationing, ENHPoint& tangent) const;

private:
    bool covers(double stationing) const;
    bool tangentAt(double stationing, ENHPoint& tangent, bool perpendicular) const;

    std::shared_ptr<const AxisDefinition> m_axis;
};

} // namespace QDX::Calculations
