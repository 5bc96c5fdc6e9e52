/*
 * Reads positions back out of a drawing, so that a test can measure what the map shows. Markers
 * are picked by symbol and stroke points by colour, and the black strokes serve as the design
 * outline.
 */
#include "tests/applications/profilescan/SectionMap.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace QDX::Testing
{

std::vector<SectionMap::Point> SectionMap::markers(GUI::Symbol symbol) const
{
    std::vector<Point> points;
    for (const GUI::Drawing::Marker& marker : m_drawing.markers)
        if (marker.symbol == symbol)
            points.push_back(marker.point);
    return points;
}

SectionMap::Point SectionMap::marker(GUI::Symbol symbol) const
{
    const std::vector<Point> points = markers(symbol);
    if (points.size() != 1)
        throw std::runtime_error("the map has " + std::to_string(points.size()) + " such markers");
    return points.front();
}

// The strokes run together in the order drawn, with no mark where one ends.
std::vector<SectionMap::Point> SectionMap::corners(GUI::Colour colour) const
{
    std::vector<Point> points;
    for (const GUI::Drawing::Stroke& stroke : m_drawing.strokes)
        if (stroke.colour == colour)
            points.insert(points.end(), stroke.points.begin(), stroke.points.end());
    return points;
}

double SectionMap::distanceToDesign(Point point) const
{
    const std::vector<Point> outline = corners(GUI::Colour::Black);
    double nearest = INFINITY;
    for (std::size_t i = 1; i < outline.size(); ++i)
    {
        const Point a = outline[i - 1];
        const Point b = outline[i];
        const double along = (point.x - a.x) * (b.x - a.x) + (point.y - a.y) * (b.y - a.y);
        // The foot of the perpendicular, held between a and b. From (0, 0) to (4, 0), the point
        // (1, 3) gives 4 / 16 = 0.25. Equal corners give 0, without a division by zero.
        const double share = along > 0.0 ? std::min(along / std::pow(distance(a, b), 2), 1.0) : 0.0;
        nearest = std::min(nearest, distance(point, {std::lerp(a.x, b.x, share), std::lerp(a.y, b.y, share)}));
    }
    return nearest;
}

double SectionMap::distance(Point a, Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

} // namespace QDX::Testing
