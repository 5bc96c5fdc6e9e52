/*
 * Keeps surveyed points in the order they were added and derives the segments from them on each
 * call, so no closing edge is stored.
 */
#include "calculations/profile/MeasuredProfile.h"

namespace QDX::Calculations
{

void MeasuredProfile::reset()
{
    m_points.clear();
}

void MeasuredProfile::addPoint(Point2D point)
{
    m_points.push_back(point);
}

unsigned MeasuredProfile::getNumPoints() const
{
    return static_cast<unsigned>(m_points.size());
}

Point2D MeasuredProfile::getPointAt(unsigned index) const
{
    return index < m_points.size() ? m_points[index] : Point2D();
}

unsigned MeasuredProfile::getNumSegments() const
{
    return getNumPoints();
}

Point2D MeasuredProfile::getSegmentStartAt(unsigned index) const
{
    return getPointAt(index);
}

Point2D MeasuredProfile::getSegmentEndAt(unsigned index) const
{
    if (m_points.size() == 1)
        return m_points.front();
    // The remainder leads the last segment back to the first point: with four points, segment 3
    // ends at point (3 + 1) % 4 = 0.
    return index < m_points.size() ? m_points[(index + 1) % m_points.size()] : Point2D();
}

double MeasuredProfile::getSegmentRadiusAt(unsigned /*index*/) const
{
    return 0.0;
}

double MeasuredProfile::getCircumference() const
{
    double circumference = 0.0;
    // The closing edge is included, so two points count their distance twice and a single point
    // gives 0.
    for (unsigned i = 0; i < getNumSegments(); ++i)
        circumference += (getSegmentEndAt(i) - getSegmentStartAt(i)).length();
    return circumference;
}

} // namespace QDX::Calculations
