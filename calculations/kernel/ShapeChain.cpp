#include "calculations/kernel/ShapeChain.h"

#include "calculations/kernel/Intersections.h"

#include <cmath>

namespace QDX
{
namespace
{

constexpr std::size_t kMinVerticesToEnclose = 3;

/// In radians. The sliver under a flatter arc is lost in the rounding of its formulas, and too thin to matter.
constexpr double kFlatSweep = 1e-5;

/// An area and its first moment about the origin, both positive when the boundary runs anticlockwise.
struct Region
{
    /// The triangle between the origin and the chord.
    void addChord(const CPoint2& start, const CPoint2& end)
    {
        const double triangle = start.cross(end) / 2.0;
        area += triangle;
        moment += (start + end) * (triangle / 3.0);
    }

    /// The circular segment between an arc and its chord. About the arc's centre its moment is chord^3 / 12.
    void addBulge(const CCurve& arc)
    {
        const double curvature = arc.curvatureAt(0.0);
        const double sweep = curvature * arc.length();
        if (std::abs(sweep) < kFlatSweep)
            return;

        const double bulge = (std::sin(sweep) - sweep) / (2.0 * curvature * curvature);
        const CPoint2 centre = arc.middle().point + arc.middle().tangent.rightNormal() / curvature;
        const CPoint2 chord = arc.end().point - arc.start().point;
        area += bulge;
        moment += centre * bulge + chord.rightNormal() * (chord.squaredLength() / 12.0);
    }

    double area = 0.0;
    CPoint2 moment;
};

Region regionWithin(const CShapeList& vertices)
{
    Region region;
    const std::vector<CShapeList::Link>& links = vertices.links();
    for (const CShapeList::Link& link : links)
    {
        const CCurve& curve = link.segment->curve();
        region.addChord(curve.start().point, curve.end().point);
        region.addBulge(curve);
    }
    if (!links.empty())
        region.addChord(links.back().segment->curve().end().point, links.front().segment->curve().start().point);
    return region;
}

} // namespace

void CShapeChain::update()
{
    m_vertices.sortElements(SortMode::StationingAscending);
    m_vertices.relink();

    // The turns between the chords would not do: those of a circle of two arcs or a D are the same either way round.
    if (count() >= kMinVerticesToEnclose)
        m_clockwise = regionWithin(m_vertices).area < 0.0;
}

CPoint2 CShapeChain::centroid() const
{
    const Region region = regionWithin(m_vertices);
    return region.moment / region.area;
}

bool CShapeChain::project(CProjectionResult& record) const
{
    const CPoint2 point = record.point.curve.point;
    double toTheRight = 0.0;
    if (m_vertices.projectPoint(point, record, toTheRight) == nullptr)
        return false;

    record.offset = outwards(toTheRight);
    record.secondDistance = record.stationing();
    record.point.heightFound = true;
    record.isSet = true;
    return true;
}

bool CShapeChain::radialOffset(const CPoint2& point, double distance, CPoint2& result) const
{
    CProjectionResult foot;
    foot.point.curve.point = point;
    CPoint2 rightNormal;
    if (!project(foot) || m_vertices.normalAtStationing(foot.stationing(), rightNormal) == nullptr)
        return false;

    result = point + rightNormal * outwards(distance);
    return true;
}

bool CShapeChain::pointAtDerolment(CProjectionResult& record) const
{
    return m_vertices.pointAtStationing(record.stationing(), record.point.curve) != nullptr;
}

std::vector<CPoint2> CShapeChain::intersectLine(const CPoint2& a, const CPoint2& b) const
{
    std::vector<CPoint2> crossings;
    for (const CShapeList::Link& link : m_vertices.links())
    {
        const CPoint2& start = link.segment->curve().start().point;
        const CPointShape& end = *link.vertex;

        CPoint2 first;
        CPoint2 second;
        Intersection found = Intersection::None;
        if (end.getCode() == ShapeCode::Straight)
            found = intersectLineWithSegment(a, b, start, end.point(), first);
        else if (end.getCode() == ShapeCode::Arc)
            found = intersectLineWithArc(a, b, start, end.point(), end.radius(), first, second);

        if (found != Intersection::None && found != Intersection::SameLine)
            crossings.push_back(first);
        if (found == Intersection::TwoPoints)
            crossings.push_back(second);
    }
    return crossings;
}

} // namespace QDX
