#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/Polygon.h"
#include "calculations/geometry/Polyline.h"
#include "calculations/profile/Pathes.h"

#include <cstdint>
#include <vector>

namespace ClipperLib
{
struct IntPoint;
}

namespace QDX::Calculations
{

/// Passes between metres and the integers of the clipping library, whose unit is 0.1 mm.
class QDX_CALCULATIONS_EXPORT PathHelper
{
public:
    using ClipperPath = std::vector<ClipperLib::IntPoint>;
    using ClipperPaths = std::vector<ClipperPath>;

    /// In units: a little over the diagonal of one cell of the grid.
    static constexpr double kCleaningDistance = 1.415;

    PathHelper() = delete;

    /// True for a point that is finite and within 1e11 m, as far as a double tells the units apart.
    static bool isOnGrid(const Point2D& point);

    /// Rounds halves away from zero. A value off the grid gives 0.
    static std::int64_t asClipperLibUnits(double metres);
    static double fromClipperLibUnits(std::int64_t units);
    static double fromClipperLibArea(double squareUnits);
    static ClipperLib::IntPoint asClipperLibPoint(const Point2D& point);
    static Point2D fromClipperLibPoint(ClipperLib::IntPoint point);

    /// A point on the boundary is not inside.
    static bool pointInPath(const ClipperPath& path, ClipperLib::IntPoint point);

    static ClipperPath clipperLibPathFromPath(const Path& path);
    static ClipperPaths clipperLibPathsFromPathes(const Pathes& pathes);
    static Path pathFromClipperLibPath(const ClipperPath& points);
    static Pathes pathesFromClipperLibPaths(const ClipperPaths& paths);

    static Polygon profileAreaFromPath(const Path& path);
    static Polyline profileLineFromPath(const Path& path);
    /// Drops the paths that enclose less than `minArea` square metres.
    static std::vector<Polygon> profileAreasFromPathes(const Pathes& pathes, double minArea);
    static std::vector<Polyline> profileLinesFromPathes(const Pathes& pathes);

    /// Drops the points that carry on within `tolerance` units of the direction taken. Fewer than four are kept.
    static ClipperPath simplyfyLine(const ClipperPath& line, double tolerance);
    static ClipperPaths simplyfyLines(const ClipperPaths& lines, double tolerance);

    /// Cuts a boundary and its hole, given as exactly two paths, into hole-free pieces. The cut is a vertical strip one
    /// unit wide through the middle of the hole.
    static ClipperPaths convertRingToSimplePaths(const ClipperPaths& ring);

private:
    static double distanceBetween(const ClipperLib::IntPoint& a, const ClipperLib::IntPoint& b);
};

} // namespace QDX::Calculations
