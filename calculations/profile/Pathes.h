#pragma once

#include "calculations/Export.h"
#include "calculations/profile/Path.h"

#include <vector>

namespace QDX::Calculations
{

/// Several lines, or a region with holes: its outer boundaries run anticlockwise, its holes clockwise.
///
/// No operation reports an error: one that fails, or is given a spoiled path, returns an empty list. The regions it
/// returns do not repeat their first points.
class QDX_CALCULATIONS_EXPORT Pathes
{
public:
    Pathes() = default;
    explicit Pathes(const Path& path);

    void addPath(const Path& path);
    void addPaths(const Pathes& other);
    unsigned numPathes() const;
    /// The index must be below the number of paths.
    const Path& pathAt(unsigned index) const;

    auto begin() const { return m_paths.begin(); }
    auto end() const { return m_paths.end(); }

    /// Holes subtract.
    double area() const;
    double linesLength() const;

    /// True when an odd number of the paths holds the point strictly inside.
    bool pointWithin(const Point2D& point) const;

    /// The answer of the first path that has one.
    bool firstIntersectionWithLine(const Point2D& a, const Point2D& b, Point2D& crossing) const;

    /// The region of a inside b, and that of a outside b. A result that is one ring is cut into hole-free pieces.
    static Pathes within(const Pathes& a, const Pathes& b);
    static Pathes without(const Pathes& a, const Pathes& b);

    /// Grows regions with rounded corners; a negative distance shrinks them.
    static Pathes expand(const Pathes& regions, double distance);

    /// The band of that half-width along open lines, cut off square at their ends.
    static Pathes expandLines(const Pathes& lines, double distance);

    /// The stretches of open lines that lie inside the areas.
    static Pathes linesWithin(const Pathes& lines, const Pathes& areas, bool simplify);

private:
    std::vector<Path> m_paths;
};

} // namespace QDX::Calculations
