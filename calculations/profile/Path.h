#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/Point2D.h"
#include "calculations/profile/PathSegment.h"

#include <vector>

namespace QDX::Calculations
{

class Pathes;

/// A line or an outline in the cross-section, on a grid of 0.1 mm and with its arcs cut into chords. Lengths are
/// metres. A closed path repeats its first point at the end.
///
/// A point that is not finite or lies off the grid (see PathHelper::isOnGrid) spoils the path: it
/// stays without points, and whatever is clipped with it comes out empty.
class QDX_CALCULATIONS_EXPORT Path
{
public:
    /// An arc becomes at most 100 chords of at least 1 cm. The first segment only sets the starting point.
    void addSegment(const PathSegment& segment);

    /// Turns the path anticlockwise and repeats its first point. Cleaning drops the points that add nothing.
    void close(bool clean);

    bool isSpoiled() const { return m_spoiled; }
    const std::vector<Point2D>& points() const { return m_points; }
    unsigned numDiscretePathPoints() const;
    /// The index must be below the number of points.
    Point2D discretePathPointAt(unsigned index) const;

    /// Positive when the points run anticlockwise.
    double area() const;
    /// The closing edge counts only when the path is closed.
    double lineLength() const;

    /// A point on the boundary is not within.
    bool pointWithin(const Point2D& point) const;

    /// Where the segment from a to b crosses the first edge it crosses in the path's order, closing edge included;
    /// that need not be the crossing nearest to a. Without one, `crossing` is left alone.
    bool firstIntersectionWithLine(const Point2D& a, const Point2D& b, Point2D& crossing) const;

    /// The length of this path inside the other regions, judging each edge by its two ends.
    double borderWithinOtherPathes(const Pathes& other) const;

    /// As the operations of Pathes, for single paths.
    static Pathes within(const Path& a, const Path& b);
    static Pathes without(const Path& a, const Path& b);
    static Pathes expand(const Path& region, double distance);
    static Pathes expandLine(const Path& line, double distance);
    static Pathes linesWithin(const Path& line, const Path& area);

private:
    void addPoint(const Point2D& point);
    void addChords(const PathSegment& arc);
    void spoil();

    /// Rounded to the grid, so that they pass to the clipping library and back unchanged.
    std::vector<Point2D> m_points;
    bool m_spoiled = false;
};

} // namespace QDX::Calculations
