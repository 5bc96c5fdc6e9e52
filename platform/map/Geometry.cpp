#include "platform/map/Geometry.h"

#include "platform/base/Angles.h"

#include <algorithm>
#include <cmath>

namespace GMP
{
namespace
{

/// Design drawings give the ends and the radius of a half circle to the millimetre. What a project may hold, the map
/// must draw.
constexpr double kRadiusTolerance = 0.002;
/// The straights stay within a tenth of a pixel of an arc that fills the screen.
constexpr double kLongestStep = GeoMath::ConvertAngleToRadians(2.0);

} // namespace

bool IsFinite(PointC point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

LineC::LineC(PointC start, PointC end)
{
    if (IsFinite(start) && IsFinite(end))
        m_points = {start, end};
}

bool CircularArcC::Set(PointC start, PointC end, double radius, bool clockwise)
{
    m_points.clear();
    const double halfChord = std::hypot(end.x - start.x, end.y - start.y) / 2.0;
    if (!(radius > 0.0 && std::isfinite(radius) && halfChord <= radius + kRadiusTolerance))
        return false;

    // Chord by chord from the start: the centre of a flat arc lies too far away to be of use.
    radius = std::max(radius, halfChord);
    const double halfSweep = std::asin(halfChord / radius);
    const double side = clockwise ? 1.0 : -1.0;
    const double startTangent = std::atan2(end.y - start.y, end.x - start.x) + side * halfSweep;
    const int steps = static_cast<int>(std::ceil(2.0 * halfSweep / kLongestStep));

    m_points.push_back(start);
    for (int step = 1; step < steps; ++step)
    {
        const double halfAngle = halfSweep * step / steps;
        const double chord = 2.0 * radius * std::sin(halfAngle);
        const double direction = startTangent - side * halfAngle;
        m_points.push_back({start.x + chord * std::cos(direction), start.y + chord * std::sin(direction)});
    }
    m_points.push_back(end);
    return true;
}

bool CompositeCurveC::Append(const SegmentC& segment)
{
    if (segment.GetPoints().empty())
        return false;
    m_segments.push_back(segment);
    return true;
}

} // namespace GMP
