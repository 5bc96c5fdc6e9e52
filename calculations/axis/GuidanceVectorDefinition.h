#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/GuidanceOffsets.h"

namespace QDX::Calculations
{

/// A guidance (search) vector: the line along which setting-out looks for a design point. It starts at a point in
/// axis coordinates and either follows the axis, as a new one does, or runs straight on.
///
/// A direction has the components forward along the axis, to the right and up. Angles are radians: the front view
/// counts from up towards the right, the top view from forward towards the right, the side view from forward upwards.
class QDX_CALCULATIONS_EXPORT GuidanceVectorDefinition
{
public:
    void setVectorOriginPoint(const AxisPoint& origin);
    AxisPoint getVectorOriginPoint() const;

    /// The direction becomes (0, 0, 0).
    void setVectorDirectionAsAxisParallel();
    /// The components are kept as they are, not normalised.
    void setVectorDirectionAsStraight(const GuidanceOffsets& direction);
    GuidanceOffsets getVectorDirection() const;
    bool isVectorDirectionAxisParallel() const;

    double getGuidanceAngleProjectedInFrontViewPlane() const;
    double getGuidanceAngleProjectedInTopViewPlane() const;
    double getGuidanceAngleProjectedInSideViewPlane() const;

    /// These three set the direction alone: an axis-parallel vector stays axis-parallel.
    void setVectorDirectionFromProjectedAnglesFrontAndTopViewPlane(double front, double top, double length);
    void setVectorDirectionFromProjectedAnglesTopAndSideViewPlane(double top, double side, double length);
    void setVectorDirectionFromProjectedAnglesFrontAndSideViewPlane(double front, double side, double length);

private:
    AxisPoint m_origin;
    bool m_axisParallel = true;
    GuidanceOffsets m_direction;
};

} // namespace QDX::Calculations
