#pragma once

#include "platform/gui/ScreenState.h"

namespace QDX::Testing
{

/// Reads the map off the screen, in metres from the axis.
class SectionMap
{
public:
    using Point = GUI::Drawing::Point;

    explicit SectionMap(const GUI::ScreenState& screen) : m_drawing(screen.drawing.value()) {}

    std::vector<Point> markers(GUI::Symbol symbol) const;
    /// Throws unless there is exactly one.
    Point marker(GUI::Symbol symbol) const;
    /// The corners of all that is drawn in a colour.
    std::vector<Point> corners(GUI::Colour colour) const;
    /// From the design profile as drawn, without a sign.
    double distanceToDesign(Point point) const;

    static double distance(Point a, Point b);

private:
    GUI::Drawing m_drawing;
};

} // namespace QDX::Testing
