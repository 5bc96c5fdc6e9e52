/*
 * Holds a list of paths and carries out region and line operations on it through Clipper. Each
 * operation first refuses spoiled input, then converts to integer units, runs the library and
 * converts the solution back to metres. Clipping goes through clip, and growing or shrinking
 * through offset after canOffset has agreed. The static operations leave their arguments alone and
 * return a new list.
 */
#include "calculations/profile/Pathes.h"

#include "calculations/profile/PathHelper.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace QDX::Calculations
{
namespace
{

constexpr double kMiterLimit = 2.0;
constexpr double kArcTolerance = 0.25; ///< In units.
/// In metres. A rounded corner takes more points the further it is offset, without bound.
constexpr double kMaxOffset = 1e5;

bool isSpoiled(const Pathes& pathes)
{
    return std::ranges::any_of(pathes, &Path::isSpoiled);
}

// Two paths of opposite orientation are taken as a boundary and its hole. Two separate regions
// share an orientation and stay as they are, as does a list of any other length. The size test
// must come first, since it guards both indexes.
void splitIfRing(ClipperLib::Paths& paths)
{
    if (paths.size() == 2 && ClipperLib::Orientation(paths[0]) != ClipperLib::Orientation(paths[1]))
        paths = PathHelper::convertRingToSimplePaths(paths);
}

ClipperLib::Paths simplified(const ClipperLib::Paths& lines)
{
    return PathHelper::simplyfyLines(lines, PathHelper::kCleaningDistance);
}

template <typename Solution>
bool clip(const Pathes& subject, bool subjectIsClosed, const Pathes& areas, ClipperLib::ClipType operation,
          Solution& solution)
{
    if (isSpoiled(subject) || isSpoiled(areas))
        return false;

    ClipperLib::Clipper clipper;
    clipper.AddPaths(PathHelper::clipperLibPathsFromPathes(subject), ClipperLib::ptSubject, subjectIsClosed);
    clipper.AddPaths(PathHelper::clipperLibPathsFromPathes(areas), ClipperLib::ptClip, /*Closed=*/true);
    // Even-odd filling ignores the direction of the paths: a hole lies inside two of them and so
    // counts as outside. Areas of one list that overlap cancel in the same way.
    return clipper.Execute(operation, solution, ClipperLib::pftEvenOdd);
}

Pathes clipRegions(const Pathes& a, const Pathes& b, ClipperLib::ClipType operation)
{
    ClipperLib::Paths solution;
    if (!clip(a, /*subjectIsClosed=*/true, b, operation, solution))
        return {};

    splitIfRing(solution);
    // Cleaning follows the split, so it also covers the corners that the cut has added.
    ClipperLib::CleanPolygons(solution, PathHelper::kCleaningDistance);
    return PathHelper::pathesFromClipperLibPaths(solution);
}

bool canOffset(const Pathes& pathes, double distance)
{
    // A NaN distance fails the comparison and is refused too.
    return !isSpoiled(pathes) && std::abs(distance) <= kMaxOffset;
}

ClipperLib::Paths offset(const ClipperLib::Paths& paths, ClipperLib::EndType ends, double distance)
{
    ClipperLib::ClipperOffset engine(kMiterLimit, kArcTolerance);
    engine.AddPaths(paths, ClipperLib::jtRound, ends);
    ClipperLib::Paths solution;
    // The distance is rounded to whole units like a coordinate: 0.12346 m becomes 1235.
    engine.Execute(solution, static_cast<double>(PathHelper::asClipperLibUnits(distance)));
    return solution;
}

} // namespace

Pathes::Pathes(const Path& path) : m_paths{path} {}

void Pathes::addPath(const Path& path)
{
    m_paths.push_back(path);
}

void Pathes::addPaths(const Pathes& other)
{
    // By index, since the other list may be this one.
    const unsigned count = other.numPathes();
    // The count is fixed before the loop; otherwise a list added to itself would grow for ever.
    // Three paths become six.
    for (unsigned i = 0; i < count; ++i)
        addPath(other.pathAt(i));
}

unsigned Pathes::numPathes() const
{
    return static_cast<unsigned>(m_paths.size());
}

const Path& Pathes::pathAt(unsigned index) const
{
    return m_paths[index];
}

double Pathes::area() const
{
    return std::accumulate(begin(), end(), 0.0, [](double sum, const Path& path) { return sum + path.area(); });
}

double Pathes::linesLength() const
{
    return std::accumulate(begin(), end(), 0.0, [](double sum, const Path& path) { return sum + path.lineLength(); });
}

bool Pathes::pointWithin(const Point2D& point) const
{
    // A point in a hole is inside both the boundary and the hole, which makes two, an even number.
    return std::ranges::count_if(m_paths, [&](const Path& path) { return path.pointWithin(point); }) % 2 == 1;
}

bool Pathes::firstIntersectionWithLine(const Point2D& a, const Point2D& b, Point2D& crossing) const
{
    // The search stops at the first path in list order that is crossed, which need not be the
    // crossing nearest to a.
    return std::ranges::any_of(m_paths,
                               [&](const Path& path) { return path.firstIntersectionWithLine(a, b, crossing); });
}

Pathes Pathes::within(const Pathes& a, const Pathes& b)
{
    return clipRegions(a, b, ClipperLib::ctIntersection);
}

Pathes Pathes::without(const Pathes& a, const Pathes& b)
{
    return clipRegions(a, b, ClipperLib::ctDifference);
}

Pathes Pathes::expand(const Pathes& regions, double distance)
{
    if (!canOffset(regions, distance))
        return {};
    // No ring is split here, so a hole stays a path of its own.
    return PathHelper::pathesFromClipperLibPaths(
        offset(PathHelper::clipperLibPathsFromPathes(regions), ClipperLib::etClosedPolygon, distance));
}

Pathes Pathes::expandLines(const Pathes& lines, double distance)
{
    if (!canOffset(lines, distance))
        return {};

    ClipperLib::Paths band =
        offset(simplified(PathHelper::clipperLibPathsFromPathes(lines)), ClipperLib::etOpenButt, distance);
    // A line that runs round to meet itself gives a band with a gap in the middle, which is such a
    // ring.
    splitIfRing(band);
    return PathHelper::pathesFromClipperLibPaths(simplified(band));
}

Pathes Pathes::linesWithin(const Pathes& lines, const Pathes& areas, bool simplify)
{
    // The library returns open paths in a tree only; a plain list of paths will not take them.
    ClipperLib::PolyTree tree;
    if (!clip(lines, /*subjectIsClosed=*/false, areas, ClipperLib::ctIntersection, tree))
        return {};

    ClipperLib::Paths stretches;
    ClipperLib::OpenPathsFromPolyTree(tree, stretches);
    return PathHelper::pathesFromClipperLibPaths(simplify ? simplified(stretches) : stretches);
}

} // namespace QDX::Calculations
