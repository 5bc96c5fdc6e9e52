#pragma once

#include "calculations/kernel/ShapeList.h"

#include <memory>
#include <vector>

namespace QDX
{

/// The contour of a theoretical profile: vertices joined by straights and arcs, with x to the right and y up.
///
/// The stationing of a vertex is its derolment, the developed length from the first vertex. Distances are positive
/// outside, whichever way round the chain runs. An operation that fails leaves its outputs alone.
class CShapeChain : public CSortable
{
public:
    /// The orientation stays as it was.
    void clear() { m_vertices.clear(); }

    std::size_t count() const { return m_vertices.count(); }

    /// Null when there is no such vertex.
    const CPointShape* at(std::size_t index) const { return m_vertices.at<CPointShape>(index); }

    /// Call `update` before using the chain again.
    void append(std::unique_ptr<CPointShape> vertex) { m_vertices.append(std::move(vertex)); }

    /// Sorts the vertices by derolment and, given at least three, works out the orientation.
    void update();

    bool isClockwise() const { return m_clockwise; }

    /// The centre of the enclosed area; an open chain is closed by a straight. Not finite when nothing is enclosed.
    CPoint2 centroid() const;

    /// Replaces the record's point by the nearest place of the chain. The offset receives the signed distance, and
    /// the second distance the derolment.
    bool project(CProjectionResult& record) const;

    /// Moves the point itself along the outward normal at its foot.
    bool radialOffset(const CPoint2& point, double distance, CPoint2& result) const;

    /// Evaluates the chain at the record's stationing. Fails before the first vertex and beyond the last.
    bool pointAtDerolment(CProjectionResult& record) const;

    /// The crossings with the endless line through `a` and `b`, segment by segment. Both segments at a vertex report
    /// it; a straight that lies on the line reports nothing.
    std::vector<CPoint2> intersectLine(const CPoint2& a, const CPoint2& b) const;

    bool compareKeyAsc(const CSortable* other) const override
    {
        const auto* chain = dynamic_cast<const CShapeChain*>(other);
        return chain == nullptr || m_sortKey < chain->m_sortKey;
    }

    bool compareKeyDesc(const CSortable* other) const override
    {
        const auto* chain = dynamic_cast<const CShapeChain*>(other);
        return chain == nullptr || chain->m_sortKey < m_sortKey;
    }

private:
    /// Turns a distance to the right of the direction of travel into one to the outside.
    double outwards(double toTheRight) const { return m_clockwise ? -toTheRight : toTheRight; }

    CShapeList m_vertices;
    bool m_clockwise = true;
    int m_sortKey = 0;
};

} // namespace QDX
