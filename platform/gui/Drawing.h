#pragma once

#include <vector>

namespace GUI
{

enum class Colour
{
    Black,
    Grey,
    Orange
};

enum class Symbol
{
    Diamond = 8,
    Ring = 11,
    Dot = 14,
    Cross = 15
};

/// A picture in metres, x to the right and y up, in the order of drawing.
struct Drawing
{
    struct Point
    {
        double x = 0.0;
        double y = 0.0;
    };

    struct Stroke
    {
        std::vector<Point> points;
        Colour colour = Colour::Black;
    };

    struct Marker
    {
        Point point;
        Symbol symbol = Symbol::Dot;
    };

    std::vector<Stroke> strokes;
    std::vector<Marker> markers;
};

} // namespace GUI
