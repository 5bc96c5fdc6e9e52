#pragma once

#include "tests/support/Outline.h"

#include <random>
#include <vector>

namespace QDX::Testing
{

/// The same outline with a vertex at the middle of one segment, on its line or circle, rounded to the millimetre.
Outline cutInTwo(const Outline& outline, std::size_t segment);

/// The same outline with its last end a millimetre short of its first start.
Outline withClosingGap(const Outline& outline);

/// Draws the profiles of a designer's drawer, in sizes that follow from the seed alone.
class ProfileFamilies
{
public:
    explicit ProfileFamilies(unsigned seed) : m_random(seed) {}

    /// A circle, or a profile with walls that may have niches, corbels, haunches and a trench.
    Outline next();

    /// Of two, three or four arcs, divided at any angle.
    Outline circle();

    /// The same outline, either way round and from any vertex.
    Outline redrawn(const Outline& outline);

    /// Corners and radii without rhyme or reason.
    Outline scribble();

    double between(double low, double high);

private:
    struct Vertex
    {
        Calculations::Point2D point;
        double radius = 0.0;
    };
    using Stroke = std::vector<Vertex>;

    int oneOf(int count) { return static_cast<int>(m_random() % count); }

    Outline walled();
    Stroke recess(double from, double to, double depth);
    Stroke floor(double halfWidth);
    Stroke wall(double height, double haunch);
    Stroke roof(double halfWidth, double height);
    Outline closed(Stroke stroke);

    std::mt19937 m_random;
};

} // namespace QDX::Testing
