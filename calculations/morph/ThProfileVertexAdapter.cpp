/*
 * Presents a profile's segments as a chain of vertices, each carrying the radius of the segment
 * that ends there.
 */
#include "calculations/morph/ThProfileVertexAdapter.h"

#include <utility>

namespace QDX::Calculations::Morph
{

ThProfileVertexAdapter::ThProfileVertexAdapter(std::shared_ptr<const ThProfileDefinition> profile)
    : m_profile(std::move(profile))
{
}

int ThProfileVertexAdapter::count() const
{
    const int segments = static_cast<int>(m_profile->getNumSegments());
    // Four segments give five vertices, 0 to 4; without segments there is no first point either.
    return segments == 0 ? 0 : segments + 1;
}

bool ThProfileVertexAdapter::getPoint(int index, double& x, double& y, double& radius) const
{
    if (!holds(index))
        return false;

    // Vertex 3 is the end of segment 2.
    const Point2D point = index == 0 ? m_profile->getSegmentStartAt(0) : m_profile->getSegmentEndAt(index - 1);
    x = point.x;
    y = point.y;
    radius = index == 0 ? 0.0 : m_profile->getSegmentRadiusAt(index - 1);
    return true;
}

} // namespace QDX::Calculations::Morph
