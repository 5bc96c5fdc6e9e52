/*
 * Draws random but repeatable tunnel outlines, and redraws given ones without changing their
 * shape. A profile with walls is strung together counterclockwise from strokes for the floor,
 * right wall, roof and left wall, and closed() rounds the vertices and turns them into segments. A
 * vertex holds the radius of the segment that ends at it, negative where the arc bulges outwards.
 * All strokes draw from one generator, so adding, dropping or reordering a single draw changes
 * what a seed stands for, including the seeds that tests name.
 */
#include "tests/calculations/morph/ProfileFamilies.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QDX::Testing
{

using Calculations::Point2D;
using std::numbers::pi;

Outline cutInTwo(const Outline& outline, std::size_t segment)
{
    constexpr double kMillimetres = 1000;
    const auto drawn = [](double value) { return std::round(value * kMillimetres) / kMillimetres; };

    const auto& [start, end, radius] = outline.segments[segment];
    const Point2D half = (end - start) / 2;
    const double size = std::abs(radius);
    // A radius that rounding has left shorter than half the chord would give the root of a
    // negative number; with the limit at zero the arc counts as a half circle.
    const double rise = std::sqrt(std::max(size * size - half.length() * half.length(), 0.0));
    const double sagitta = radius == 0.0 ? 0.0 : size - rise;
    // Moves from the middle of the chord to the arc, to the left of the direction of travel for a
    // positive radius and to the right for a negative one. From (4, 0) to (-4, 0) with a radius of
    // -5 the rise is 3 and the sagitta 2, which gives (0, 2). This is the shorter of the two arcs
    // that fit the chord.
    const Point2D exact = start + half - Point2D(half.y, -half.x) * (std::copysign(sagitta, radius) / half.length());
    const Point2D middle{drawn(exact.x), drawn(exact.y)};

    Outline cut = outline;
    // The names start, end and radius refer to the outline passed in, not to the copy, so end
    // still holds the old corner when the second half is inserted.
    cut.segments[segment].end = middle;
    cut.segments.insert(cut.segments.begin() + static_cast<std::ptrdiff_t>(segment) + 1, {middle, end, radius});
    return cut;
}

Outline withClosingGap(const Outline& outline)
{
    constexpr double kGap = 0.001;
    Outline open = outline;
    auto& [start, end, radius] = open.segments.back();
    // Shortens along the chord and keeps the radius: a last segment 4 long ends after 3.999. The
    // segment needs some length, as its length is a divisor.
    end = end - (end - start) * (kGap / (end - start).length());
    return open;
}

double ProfileFamilies::between(double low, double high)
{
    // The standard fixes the numbers of mt19937 but not those of its distributions, so dividing by
    // hand gives the same share with any library. Both limits can occur.
    return std::lerp(low, high, m_random() / static_cast<double>(std::mt19937::max()));
}

Outline ProfileFamilies::next()
{
    return oneOf(6) == 0 ? circle() : walled();
}

Outline ProfileFamilies::redrawn(const Outline& outline)
{
    const Outline moved = outline.startingAt(m_random() % outline.segments.size());
    return oneOf(2) == 0 ? moved : moved.reversed();
}

Outline ProfileFamilies::circle()
{
    const int arcs = 2 + oneOf(3);
    const double radius = between(2.5, 7);
    // Braces evaluate their elements from left to right, whereas the order of function arguments
    // is open, so a seed gives the same centre with any compiler.
    const Point2D centre{between(-1, 1), between(0, 3)};
    const double first = between(0, 2 * pi);

    Stroke stroke;
    for (int i = 0; i < arcs; ++i)
    {
        // Three arcs are 2.09 apart and two divisions can drift apart by 0.8, which makes 2.89 at
        // most and stays below a half circle. Two arcs are half circles already: if they moved,
        // one would be the longer arc of its chord, which a radius alone cannot tell from the
        // shorter.
        const double angle = first + 2 * pi * i / arcs + (arcs > 2 ? between(-0.4, 0.4) : 0.0);
        stroke.push_back({centre + Point2D(std::cos(angle), std::sin(angle)) * radius, -radius});
    }
    return closed(stroke);
}

Outline ProfileFamilies::scribble()
{
    Stroke stroke(1 + oneOf(8));
    for (Vertex& vertex : stroke)
        vertex = {{2.0 * (oneOf(7) - 3), 2.0 * (oneOf(7) - 3)}, oneOf(3) == 0 ? oneOf(21) - 10.0 : 0.0};
    return closed(stroke);
}

/// In a wall that rises along x = 0, with the rock to the right. A negative depth makes it a corbel.
ProfileFamilies::Stroke ProfileFamilies::recess(double from, double to, double depth)
{
    const double width = to - from;
    // Two splays take at most 0.9 of the width, so the back never shrinks to nothing or turns
    // over.
    const auto splay = [&] { return between(0, 0.45) * width; };
    // Half the width is the smallest radius that spans the recess. The sign makes the arc bulge
    // the way the depth points: a width of 2 and a depth of 1.5 give -1.
    const double round = std::copysign(width / 2, -depth);
    switch (oneOf(6))
    {
    case 0: // square
        return {{{0, from}}, {{depth, from}}, {{depth, to}}, {{0, to}}};
    case 1: // V-shaped
        return {{{0, from}}, {{depth, between(from, to)}}, {{0, to}}};
    case 2: // trapezoid
        return {{{0, from}}, {{depth, from + splay()}}, {{depth, to - splay()}}, {{0, to}}};
    case 3: // splayed on one side
        return {{{0, from}}, {{depth, from + splay()}}, {{depth, to}}, {{0, to}}};
    case 4: // round-backed
        return {{{0, from}}, {{depth / 2, from}}, {{depth / 2, to}, round * (oneOf(2) ? 1 : between(1, 2))}, {{0, to}}};
    default: // one arc
        return {{{0, from}}, {{0, to}, round * (oneOf(2) ? 1 : between(1, 2))}};
    }
}

/// From the left corner, which it leaves out, to the right one.
ProfileFamilies::Stroke ProfileFamilies::floor(double halfWidth)
{
    const Point2D corner{halfWidth, 0};
    switch (oneOf(6))
    {
    case 0: // invert
        return {{corner, -halfWidth * between(1.3, 4)}};
    case 1: // falling to a drain
        return {{{between(-1, 1), between(-0.3, -0.05)}}, {corner}};
    case 2:
    case 3: // trench
    {
        const double width = between(0.4, 2);
        // Leaves at least 0.2 of floor between the trench and either corner.
        const double from = between(0.2 - halfWidth, halfWidth - width - 0.2);
        Stroke stroke = recess(from, from + width, between(0.2, 1.8));
        for (Vertex& vertex : stroke)
            vertex.point = {vertex.point.y, -vertex.point.x};
        stroke.push_back({corner});
        return stroke;
    }
    default:
        return {{corner}};
    }
}

/// Rises along x = 0 from the floor, which ends short of it by the haunch.
ProfileFamilies::Stroke ProfileFamilies::wall(double height, double haunch)
{
    Stroke stroke;
    if (haunch > 0)
        switch (oneOf(4))
        {
        case 0: // walkway
            stroke = {{{-haunch, haunch}}, {{0, haunch}}};
            break;
        case 1: // rounded corner
            stroke = {{{0, haunch}, -haunch}};
            break;
        default: // concave
            stroke = {{{0, haunch}, haunch * (oneOf(2) ? 1 : between(1, 2))}};
        }

    if (oneOf(3) != 0)
    {
        // Even the highest haunch of 1.5 in the lowest wall of 3 leaves the range from 1.6 to 2.2.
        // The recess is then at least 0.4 high and ends at least 0.1 below the roof.
        const double from = between(haunch + 0.1, height - 0.8);
        const double to = between(from + 0.4, std::min(from + 2.5, height - 0.1));
        const Stroke feature = recess(from, to, oneOf(4) == 0 ? -between(0.2, 0.9) : between(0.3, 2.5));
        stroke.insert(stroke.end(), feature.begin(), feature.end());
    }
    stroke.push_back({{0, height}});
    return stroke;
}

/// From the top of the right wall, which it leaves out, to the top of the left one.
ProfileFamilies::Stroke ProfileFamilies::roof(double halfWidth, double height)
{
    const Point2D corner{-halfWidth, height};
    const Point2D shoulder{0.6 * halfWidth, height + 0.65 * halfWidth};
    const double haunch = between(0.5, 1.2);
    switch (oneOf(6))
    {
    case 0:
        return {{corner, -halfWidth}};
    case 1:
        return {{{0, height + between(1, 3)}}, {corner}};
    case 2: // three centres
        return {
            {shoulder, -0.8 * halfWidth}, {{-shoulder.x, shoulder.y}, -1.4 * halfWidth}, {corner, -0.8 * halfWidth}};
    case 3: // flat, on concave haunches
        return {
            {{halfWidth - haunch, height + haunch}, haunch}, {{haunch - halfWidth, height + haunch}}, {corner, haunch}};
    default:
        return {{corner, -halfWidth * between(1, 1.6)}};
    }
}

Outline ProfileFamilies::walled()
{
    const double halfWidth = between(3.5, 7);
    const double height = between(3, 5.5);
    const double haunch = oneOf(3) == 0 ? between(0.4, 1.5) : 0.0;

    // The floor stops short by the haunch, and the first segments of the wall fill the corner.
    Stroke stroke = floor(halfWidth - haunch);
    for (const auto& [point, radius] : wall(height, haunch))
        stroke.push_back({{halfWidth + point.x, point.y}, radius});
    for (const Vertex& vertex : roof(halfWidth, height))
        stroke.push_back(vertex);

    // Mirrored and drawn downwards, an arc turns as it did before.
    Stroke left = wall(height, haunch);
    // The right wall begins at the corner that the floor has placed. The left one is drawn
    // downwards and has to place that corner itself, as its last vertex.
    left.insert(left.begin(), {{-haunch, 0}});
    // Drawn backwards, the segment that ended at vertex i ends at vertex i - 1, so the point comes
    // from one and the radius from the other. The top is left out because the roof has already
    // placed it.
    for (std::size_t i = left.size() - 1; i > 0; --i)
        stroke.push_back({{-halfWidth - left[i - 1].point.x, left[i - 1].point.y}, left[i].radius});

    const Point2D offset = oneOf(2) == 0 ? Point2D() : Point2D{between(-2, 2), between(-2, 0)};
    for (Vertex& vertex : stroke)
        vertex.point = vertex.point + offset;
    return closed(stroke);
}

/// Project files hold millimetres or micrometres, and it is the rounding that makes half circles awkward.
Outline ProfileFamilies::closed(Stroke stroke)
{
    const double scale = oneOf(2) == 0 ? 1e3 : 1e6;
    const auto rounded = [scale](double value) { return std::round(value * scale) / scale; };
    for (auto& [point, radius] : stroke)
    {
        point = {rounded(point.x), rounded(point.y)};
        radius = rounded(radius);
    }

    Outline outline;
    for (std::size_t i = 0; i < stroke.size(); ++i)
    {
        // The last segment runs back to the first vertex and takes its radius. That is how an
        // invert, which floor() stores as the first vertex, becomes the arc from the left corner
        // to the right one.
        const Vertex& end = stroke[(i + 1) % stroke.size()];
        outline.segments.push_back({stroke[i].point, end.point, end.radius});
    }
    return outline;
}

} // namespace QDX::Testing
