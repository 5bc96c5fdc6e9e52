/*
 * Builds a path from grid points and leaves closing, area and point tests to the Clipper library,
 * converting to its integer coordinates and back on each call. Each segment starts at the last
 * stored point, so segments must be added in order and `close` called after them, as it may
 * reverse the points. Operations that yield regions go to Pathes, with each path wrapped as a set
 * of one.
 */
#include "calculations/profile/Path.h"

#include "calculations/kernel/Curve.h"
#include "calculations/kernel/Intersections.h"
#include "calculations/profile/KernelPoint.h"
#include "calculations/profile/PathHelper.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>

namespace QDX::Calculations
{
namespace
{

constexpr double kMinChordLength = 0.01;
constexpr double kMaxChordsPerArc = 100.0;

} // namespace

void Path::addSegment(const PathSegment& segment)
{
    if (segment.isArc() && !m_points.empty())
        addChords(segment);
    addPoint(segment.point());
}

void Path::close(bool clean)
{
    // A spoiled path has no points, so it returns here and keeps its flag, which the assignment at
    // the end would overwrite.
    if (m_points.size() < 2)
        return;

    ClipperLib::Path points = PathHelper::clipperLibPathFromPath(*this);
    if (!ClipperLib::Orientation(points))
        ClipperLib::ReversePath(points);
    if (clean)
        ClipperLib::CleanPolygon(points, PathHelper::kCleaningDistance);
    // This must follow the cleaning, which drops a repeated end point. Cleaning can also leave
    // nothing, as with points all on one line, hence the test for empty.
    if (!points.empty() && points.front() != points.back())
        points.push_back(points.front());
    *this = PathHelper::pathFromClipperLibPath(points);
}

unsigned Path::numDiscretePathPoints() const
{
    return static_cast<unsigned>(m_points.size());
}

Point2D Path::discretePathPointAt(unsigned index) const
{
    return m_points[index];
}

double Path::area() const
{
    return PathHelper::fromClipperLibArea(ClipperLib::Area(PathHelper::clipperLibPathFromPath(*this)));
}

double Path::lineLength() const
{
    double length = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
        length += (m_points[i] - m_points[i - 1]).length();
    return length;
}

bool Path::pointWithin(const Point2D& point) const
{
    return PathHelper::isOnGrid(point) &&
           PathHelper::pointInPath(PathHelper::clipperLibPathFromPath(*this), PathHelper::asClipperLibPoint(point));
}

bool Path::firstIntersectionWithLine(const Point2D& a, const Point2D& b, Point2D& crossing) const
{
    for (std::size_t i = 0; i < m_points.size(); ++i)
    {
        const CPoint2 start = toKernel(m_points[i]);
        // On a closed path the wrapped edge has no length, as its two ends are the same point.
        const CPoint2 end = toKernel(m_points[(i + 1) % m_points.size()]);
        CPoint2 found;
        if (intersectSegments(toKernel(a), toKernel(b), start, end, found) == Intersection::OnePoint)
        {
            crossing = fromKernel(found);
            return true;
        }
    }
    return false;
}

double Path::borderWithinOtherPathes(const Pathes& other) const
{
    double length = 0.0;
    for (std::size_t i = 1; i < m_points.size(); ++i)
    {
        const Point2D& start = m_points[i - 1];
        const Point2D& end = m_points[i];
        const bool startWithin = other.pointWithin(start);
        const bool endWithin = other.pointWithin(end);

        Point2D crossing;
        if (startWithin && endWithin)
            length += (end - start).length();
        else if (startWithin != endWithin && other.firstIntersectionWithLine(start, end, crossing))
            length += (crossing - (startWithin ? start : end)).length();
    }
    return length;
}

Pathes Path::within(const Path& a, const Path& b)
{
    return Pathes::within(Pathes(a), Pathes(b));
}

Pathes Path::without(const Path& a, const Path& b)
{
    return Pathes::without(Pathes(a), Pathes(b));
}

Pathes Path::expand(const Path& region, double distance)
{
    return Pathes::expand(Pathes(region), distance);
}

Pathes Path::expandLine(const Path& line, double distance)
{
    return Pathes::expandLines(Pathes(line), distance);
}

Pathes Path::linesWithin(const Path& line, const Path& area)
{
    return Pathes::linesWithin(Pathes(line), Pathes(area), /*simplify=*/true);
}

void Path::addPoint(const Point2D& point)
{
    // Points after a bad one are refused as well; otherwise the path would carry on with a gap in
    // its outline.
    if (m_spoiled || !PathHelper::isOnGrid(point))
        spoil();
    else
        m_points.push_back(PathHelper::fromClipperLibPoint(PathHelper::asClipperLibPoint(point)));
}

void Path::addChords(const PathSegment& arc)
{
    const CCurve curve = CCurve::shortArc(toKernel(m_points.back()), toKernel(arc.point()), arc.radius());
    // This has to come before the cast below, since converting NaN to int is undefined. The arc's
    // end, which addSegment still adds, is then refused by addPoint.
    if (!std::isfinite(curve.length()))
        return spoil();

    // An arc of 0.055 m gets 5 chords of 1.1 cm. A quarter circle of 5 m radius, 7.854 m long,
    // would get 785 and is held to 100. Below 1 cm there are none, and a straight edge to the
    // arc's end remains.
    const int chords = static_cast<int>(std::min(curve.length() / kMinChordLength, kMaxChordsPerArc));
    for (int i = 0; i < chords; ++i)
        addPoint(fromKernel(curve.at(curve.length() * i / chords).point));
}

void Path::spoil()
{
    m_spoiled = true;
    m_points.clear();
}

} // namespace QDX::Calculations
