/*
 * Turns profile geometry in metres into Clipper's integer paths and back, and works on those
 * integer paths to thin lines and to cut a ring open. Values pass through asClipperLibUnits on the
 * way in and fromClipperLibUnits on the way out, and the list conversions are built from the
 * single-item ones. Nothing is stored between calls. A conversion does not report a value off the
 * grid, so a caller that has to know asks isOnGrid first.
 */
#include "calculations/profile/PathHelper.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <type_traits>

namespace QDX::Calculations
{
namespace
{

using ClipperLib::IntPoint;

constexpr double kUnitsPerMetre = 10000.0;
// 1e11 m is 1e15 units, below 2^53 (about 9e15), so a double still holds each whole unit exactly.
constexpr double kGridExtent = 1e11;
constexpr std::size_t kMinPointsToSimplify = 4;

bool fitsGrid(double metres)
{
    // NaN and infinity fail this comparison, so neither needs a test of its own.
    return std::abs(metres) <= kGridExtent;
}

template <typename Items, typename Conversion>
auto converted(const Items& items, Conversion convert)
{
    std::vector<std::invoke_result_t<Conversion, decltype(*items.begin())>> result;
    result.reserve(items.end() - items.begin());
    std::transform(items.begin(), items.end(), std::back_inserter(result), convert);
    return result;
}

/// In doubles, since the products of long edges overflow 64 bits.
Point2D vectorBetween(const IntPoint& from, const IntPoint& to)
{
    return {static_cast<double>(to.X - from.X), static_cast<double>(to.Y - from.Y)};
}

ClipperLib::IntRect boundsOf(const ClipperLib::Path& path)
{
    ClipperLib::Clipper clipper;
    clipper.AddPath(path, ClipperLib::ptSubject, /*Closed=*/true);
    return clipper.GetBounds();
}

} // namespace

bool PathHelper::isOnGrid(const Point2D& point)
{
    return fitsGrid(point.x) && fitsGrid(point.y);
}

std::int64_t PathHelper::asClipperLibUnits(double metres)
{
    // The range test guards llround, whose result is unspecified for a value that does not fit.
    // 1.23456 m is 12345.6 units and becomes 12346.
    return fitsGrid(metres) ? std::llround(metres * kUnitsPerMetre) : 0;
}

double PathHelper::fromClipperLibUnits(std::int64_t units)
{
    return static_cast<double>(units) / kUnitsPerMetre;
}

double PathHelper::fromClipperLibArea(double squareUnits)
{
    return squareUnits / (kUnitsPerMetre * kUnitsPerMetre);
}

IntPoint PathHelper::asClipperLibPoint(const Point2D& point)
{
    return {asClipperLibUnits(point.x), asClipperLibUnits(point.y)};
}

Point2D PathHelper::fromClipperLibPoint(IntPoint point)
{
    return {fromClipperLibUnits(point.X), fromClipperLibUnits(point.Y)};
}

bool PathHelper::pointInPath(const ClipperPath& path, IntPoint point)
{
    constexpr int kInside = 1;
    // The library answers 0 for outside and -1 for on the boundary, so a plain truth test would
    // let boundary points in.
    return ClipperLib::PointInPolygon(point, path) == kInside;
}

PathHelper::ClipperPath PathHelper::clipperLibPathFromPath(const Path& path)
{
    return converted(path.points(), asClipperLibPoint);
}

PathHelper::ClipperPaths PathHelper::clipperLibPathsFromPathes(const Pathes& pathes)
{
    return converted(pathes, clipperLibPathFromPath);
}

Path PathHelper::pathFromClipperLibPath(const ClipperPath& points)
{
    Path path;
    for (const IntPoint& point : points)
        path.addSegment({fromClipperLibUnits(point.X), fromClipperLibUnits(point.Y)});
    return path;
}

Pathes PathHelper::pathesFromClipperLibPaths(const ClipperPaths& paths)
{
    Pathes pathes;
    for (const ClipperPath& path : paths)
        pathes.addPath(pathFromClipperLibPath(path));
    return pathes;
}

Polygon PathHelper::profileAreaFromPath(const Path& path)
{
    return Polygon(path.points());
}

Polyline PathHelper::profileLineFromPath(const Path& path)
{
    return Polyline(path.points());
}

std::vector<Polygon> PathHelper::profileAreasFromPathes(const Pathes& pathes, double minArea)
{
    std::vector<Polygon> areas;
    for (const Path& path : pathes)
    {
        // The sign of an area follows the direction of the path, so its size is compared.
        if (std::abs(path.area()) >= minArea)
            areas.push_back(profileAreaFromPath(path));
    }
    return areas;
}

std::vector<Polyline> PathHelper::profileLinesFromPathes(const Pathes& pathes)
{
    return converted(pathes, profileLineFromPath);
}

PathHelper::ClipperPath PathHelper::simplyfyLine(const ClipperPath& line, double tolerance)
{
    if (line.size() < kMinPointsToSimplify)
        return line;

    ClipperPath kept{line[0]};
    IntPoint candidate = line[1];
    // The candidate sets the direction and stays put while points are dropped, so a gentle bend
    // cannot creep away unnoticed. With tolerance 1.415, (0,0), (100,0), (200,1), (300,50) gives a
    // distance of 1 for the third point, which passes, and 50 for the fourth, so (200,1) is kept
    // and the direction starts afresh from there.
    for (std::size_t i = 2; i < line.size(); ++i)
    {
        const double baseline = distanceBetween(kept.back(), candidate);
        if (baseline < tolerance)
        {
            // Too close to give a direction.
            candidate = line[i];
            continue;
        }

        const Point2D direction = vectorBetween(kept.back(), candidate);
        const Point2D ray = vectorBetween(kept.back(), line[i]);
        if (std::abs(direction.x * ray.y - direction.y * ray.x) / baseline > tolerance)
        {
            kept.push_back(line[i - 1]);
            candidate = line[i];
        }
    }
    // The loop gets no further than the last point but one, so the end of the line is added here.
    kept.push_back(line.back());
    return kept;
}

PathHelper::ClipperPaths PathHelper::simplyfyLines(const ClipperPaths& lines, double tolerance)
{
    return converted(lines, [tolerance](const ClipperPath& line) { return simplyfyLine(line, tolerance); });
}

PathHelper::ClipperPaths PathHelper::convertRingToSimplePaths(const ClipperPaths& ring)
{
    // The two paths may come in either order; the outer one is recognised by its positive
    // orientation.
    const bool outerComesFirst = ClipperLib::Orientation(ring.front());
    const ClipperLib::IntRect outer = boundsOf(outerComesFirst ? ring.front() : ring.back());
    const ClipperLib::IntRect hole = boundsOf(outerComesFirst ? ring.back() : ring.front());

    // The library's top is the smallest y.
    const ClipperLib::cInt x = (hole.left + hole.right) / 2;
    // One unit beyond the outer boundary at both ends, so the strip cuts right through and shares
    // no edge with it. Bounds of -500 and 500 give -501 and 501.
    const ClipperLib::cInt low = outer.top - 1;
    const ClipperLib::cInt high = outer.bottom + 1;
    const ClipperPath strip{{x, low}, {x + 1, low}, {x + 1, high}, {x, high}, {x, low}};

    ClipperLib::Clipper clipper;
    clipper.AddPaths(ring, ClipperLib::ptSubject, /*Closed=*/true);
    clipper.AddPath(strip, ClipperLib::ptClip, /*Closed=*/true);
    ClipperPaths pieces;
    clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftEvenOdd);
    return pieces;
}

double PathHelper::distanceBetween(const IntPoint& a, const IntPoint& b)
{
    return vectorBetween(a, b).length();
}

} // namespace QDX::Calculations
