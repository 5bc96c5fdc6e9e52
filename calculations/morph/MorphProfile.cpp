/*
 * Builds a closed outline from vertices and measures it. Both loads end in prepare, which makes
 * one segment per vertex and sums the segments' area and moment. To change the outline,
 * standardise and shiftBy collect new vertices from the present segments and run prepare again, so
 * that segments and integrals stay in step. The measurements only read what prepare left.
 */
#include "calculations/morph/MorphProfile.h"

#include "calculations/geometry/RadiusShortfall.h"
#include "calculations/morph/MorphLimits.h"
#include "calculations/morph/Stretches.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace QDX::Calculations::Morph
{

namespace
{

/// A millimetre as drawn, whatever the rounding of the coordinates that make it.
constexpr double kClosingGap = kDrawingTolerance + kLineTolerance;

/// Nearer to a half circle, a small change of the chord moves the centre a long way.
constexpr double kMaxSweep = 150 * kDegree;

bool isUsable(const MorphVertex& vertex)
{
    // An infinite radius passes, because its sagitta comes out as 0 and the segment becomes a
    // straight.
    return std::isfinite(vertex.point.x) && std::isfinite(vertex.point.y) && !std::isnan(vertex.radius);
}

bool repeats(const MorphVertex& a, const MorphVertex& b)
{
    // A NaN coordinate makes this false, so such a vertex is not dropped here and load still gets
    // to refuse it.
    return std::abs(a.point.x - b.point.x) + std::abs(a.point.y - b.point.y) < kPointTolerance;
}

void dropRepeatedPoints(std::vector<MorphVertex>& vertices)
{
    // The first of a run stays, and with it the radius of the segment that arrives there.
    vertices.erase(std::unique(vertices.begin(), vertices.end(), repeats), vertices.end());
    while (vertices.size() > 1 && repeats(vertices.front(), vertices.back()))
    {
        // The last point's radius belongs to the closing segment, which now ends at the first
        // vertex. A square given as five points, the fifth repeating the first with radius 5,
        // keeps four vertices, and vertex 0 takes the 5.
        vertices.front().radius = vertices.back().radius;
        vertices.pop_back();
    }
}

bool radiiSpanTheirChords(const std::vector<MorphVertex>& vertices)
{
    Point2D previous = vertices.back().point;
    for (const auto& [point, radius] : vertices)
    {
        // Radius 0 marks a straight and has no chord to span. A radius that is short by no more
        // than the allowance passes, and MorphSegment lengthens it to half the chord.
        if (std::abs(radius) > kTiny && std::abs(radius) + kRadiusShortfall < (point - previous).length() / 2)
            return false;
        previous = point;
    }
    return true;
}

bool isLower(const MorphVertex& a, const MorphVertex& b)
{
    return std::tie(a.point.y, a.point.x) < std::tie(b.point.y, b.point.x);
}

} // namespace

LoadResult MorphProfile::load(const IVertexChain& chain)
{
    const int size = chain.count();
    std::vector<MorphVertex> vertices;
    vertices.reserve(size);
    for (int i = 0; i < size; ++i)
        if (MorphVertex next; chain.getPoint(i, next.point.x, next.point.y, next.radius))
            vertices.push_back(next);

    // A design program that rounds each element on its own may end the outline a little short of its start.
    if (vertices.size() > 2 && (vertices.front().point - vertices.back().point).length() <= kClosingGap)
        vertices.back().point = vertices.front().point;
    return load(std::move(vertices));
}

LoadResult MorphProfile::load(std::vector<MorphVertex> vertices)
{
    clear();
    dropRepeatedPoints(vertices);
    // Counted after the repeats are gone. Two vertices are enough, since two arcs can enclose an
    // area.
    if (vertices.size() < 2 || !std::ranges::all_of(vertices, isUsable))
        return LoadResult::NoUsableVertices;
    // Needs the check above, because it reads the last vertex.
    if (!radiiSpanTheirChords(vertices))
        return LoadResult::RadiusTooShort;

    prepare(vertices);
    return LoadResult::Loaded;
}

void MorphProfile::clear()
{
    m_segments.clear();
    m_integrals = {};
}

void MorphProfile::prepare(const std::vector<MorphVertex>& vertices)
{
    clear();
    m_segments.reserve(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i)
    {
        // The radius is stored at the vertex where a segment ends. Of four segments, the last runs
        // from vertex 3 to vertex 0 with the radius of vertex 0.
        const MorphVertex& next = vertices[(i + 1) % vertices.size()];
        const AreaIntegrals share = m_segments.emplace_back(vertices[i].point, next.point, next.radius).integrals();
        m_integrals = {m_integrals.area + share.area, m_integrals.moment + share.moment};
    }
}

void MorphProfile::standardise()
{
    const bool reverse = area() < 0;
    const std::vector<MorphSegment> stretches = joinedStretches(m_segments);
    const std::size_t size = stretches.size();
    std::vector<MorphVertex> vertices;
    vertices.reserve(2 * size);
    for (std::size_t i = 0; i < size; ++i)
    {
        // Backwards, four stretches are taken as 0, 3, 2, 1, so that each still begins where the
        // one before it ended.
        const MorphSegment& drawn = stretches[reverse ? (size - i) % size : i];
        // Travelled the other way, a clockwise arc turns anticlockwise, hence the change of sign.
        const MorphSegment piece = reverse ? MorphSegment(drawn.end(), drawn.start(), -drawn.radius()) : drawn;
        if (std::abs(piece.sweep()) > kMaxSweep)
            vertices.push_back({piece.middle(), piece.radius()});
        vertices.push_back({piece.end(), piece.radius()});
    }
    // Each radius moves with the vertex its segment ends at, so a rotation leaves the shape as it
    // was.
    std::rotate(vertices.begin(), std::ranges::min_element(vertices, isLower), vertices.end());
    prepare(vertices);
}

void MorphProfile::shiftBy(const Point2D& shift)
{
    std::vector<MorphVertex> vertices;
    vertices.reserve(m_segments.size());
    for (int i = 0; i < count(); ++i)
        vertices.push_back({point(i) + shift, radiusAhead(i)});
    // The vertices are copies, as prepare clears the segments they were read from.
    prepare(vertices);
}

bool MorphProfile::getPoint(int index, double& x, double& y, double& radius) const
{
    if (!holds(index))
        return false;

    x = point(index).x;
    y = point(index).y;
    radius = radiusAhead(index);
    return true;
}

bool MorphProfile::getCentre(int index, double& x, double& y) const
{
    if (!holds(index))
        return false;

    x = segment(index).centre().x;
    y = segment(index).centre().y;
    return true;
}

Point2D MorphProfile::centroid() const
{
    if (std::abs(area()) < kTiny)
        return {};

    // A profile that is symmetric about the axis gets its pole exactly on it.
    const auto snapped = [](double coordinate) { return std::abs(coordinate) < kPointTolerance ? 0.0 : coordinate; };
    // For a clockwise outline both moment and area change sign, so the quotient is the same.
    const Point2D centre = m_integrals.moment / area();
    return {snapped(centre.x), snapped(centre.y)};
}

double MorphProfile::lengthBetween(int firstVertex, int lastVertex) const
{
    double length = 0.0;
    // The last vertex is exclusive and may pass count(): with four segments, 3 to 5 adds segments
    // 3 and 0.
    for (int i = firstVertex; i < lastVertex; ++i)
        length += segment(i).length();
    return length;
}

Box MorphProfile::boundingBox() const
{
    Box box;
    for (const MorphSegment& piece : m_segments)
    {
        box.add(piece.box().min);
        box.add(piece.box().max);
    }
    return box;
}

bool MorphProfile::hasHalfCircle() const
{
    // A segment's radius is at least half its chord, so only the excess needs a limit. On a chord
    // of 10, radius 5.00005 counts and 5.001 does not.
    return std::ranges::any_of(m_segments, [](const MorphSegment& piece)
                               { return piece.isArc() && std::abs(piece.radius()) <= piece.chordLength() / 2 + kEps; });
}

bool MorphProfile::onlyDividesCircle(int vertex) const
{
    // For vertex 0 the index -1 wraps to the closing segment.
    return dividesOneCircle(segment(vertex - 1), segment(vertex));
}

} // namespace QDX::Calculations::Morph
