#pragma once

#include "platform/Export.h"
#include "platform/gui/Drawing.h"

#include <vector>

/// Plane geometry for the map: metres, x to the right and y up.
namespace GMP
{

using PointC = GUI::Drawing::Point;

bool IsFinite(PointC point);

/// A straight or an arc. It is a plain value, and may be copied to this base.
class QDX_PLATFORM_EXPORT SegmentC
{
public:
    /// Close enough together for the straights between them to look like the segment. Empty if it is not valid.
    const std::vector<PointC>& GetPoints() const { return m_points; }

protected:
    std::vector<PointC> m_points;
};

class QDX_PLATFORM_EXPORT LineC : public SegmentC
{
public:
    /// Not valid unless both points are finite.
    LineC(PointC start, PointC end);
};

class QDX_PLATFORM_EXPORT CircularArcC : public SegmentC
{
public:
    /// The shorter arc of that radius from start to end. False, and not valid, if the radius is not positive or is
    /// more than two millimetres too small to span the points.
    bool Set(PointC start, PointC end, double radius, bool clockwise);
};

/// A chain of segments.
class QDX_PLATFORM_EXPORT CompositeCurveC
{
public:
    /// Keeps a copy. False for a segment that is not valid.
    bool Append(const SegmentC& segment);
    const std::vector<SegmentC>& GetSegments() const { return m_segments; }

private:
    std::vector<SegmentC> m_segments;
};

} // namespace GMP
