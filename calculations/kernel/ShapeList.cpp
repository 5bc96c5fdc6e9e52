/*
 * Owns the elements of an alignment or profile and answers queries by stationing or by nearest
 * place. After elements are appended, `sortElements` and then `relink` must run, because the
 * queries read the links that `relink` collects from the elements with a segment. Stationing
 * queries search the links by bisection and so need ascending order. Where two links meet,
 * `normalAtJoint` supplies one normal for both, which gives `projectPoint` its sign and
 * `normalAtStationing` its direction.
 */
#include "calculations/kernel/ShapeList.h"

#include <algorithm>

namespace QDX
{
namespace
{

/// A stationing this near a vertex is at the vertex. Metres.
constexpr double kAtVertex = 0.001;

/// A chain whose ends are this near each other was meant to be closed. Metres.
constexpr double kClosingGap = 0.01;

/// Two unit normals whose sum is shorter than this point opposite ways.
constexpr double kOppositeNormals = 1e-6;

// The right-hand normal halfway between two tangents. Arriving north (0, 1) and leaving east (1,
// 0) sum to (1, 1), whose right normal has the unit vector (0.71, -0.71).
CPoint2 bisector(const CCurve& arriving, const CCurve& leaving)
{
    const CPoint2 sum = (arriving.end().tangent + leaving.start().tangent).rightNormal();
    if (sum.length() >= kOppositeNormals)
        return sum.unitVector();

    // At a cusp the line doubles back, and only the curvatures tell on which side of itself.
    const bool returnsOnTheLeft = arriving.curvatureAt(arriving.length()) + leaving.curvatureAt(0.0) >= 0.0;
    // If the line returns on its left, the space beyond the tip lies on its right, so the normal
    // points forwards; otherwise it points backwards. Two straights have curvatures summing to 0
    // and count as returning on the left.
    return arriving.end().tangent * (returnsOnTheLeft ? 1.0 : -1.0);
}

} // namespace

// The returned index holds only until the next sort moves the element, which is neither linked nor
// prepared yet.
std::size_t CShapeList::append(std::unique_ptr<CShapeBase> element)
{
    m_elements.push_back(std::move(element));
    return m_elements.size() - 1;
}

// The links point into the elements, so both go together. The sorted count must return to 0 as
// well, or the next sort would start past the elements.
void CShapeList::clear()
{
    m_links.clear();
    m_elements.clear();
    m_sortedCount = 0;
}

// A list is sorted after every element it gains, so only those gained since the last time need a place.
void CShapeList::sortElements(SortMode mode)
{
    // Asking both ways keeps the order strict, as the binary search requires: a pair in which each
    // claims to come first counts as equal.
    const auto precedes = [mode](const auto& a, const auto& b)
    { return a->compare(mode, b.get()) && !b->compare(mode, a.get()); };

    const auto begin = m_elements.begin();
    // Insertion sort by binary search. With 0, 10, 30 in place and 20 gained, the bound is at 30
    // and the rotation gives 0, 10, 20, 30. Equal elements keep their order. A change of mode
    // starts again from the front.
    for (auto element = mode == m_sortedBy ? begin + m_sortedCount : begin; element != m_elements.end(); ++element)
        std::rotate(std::upper_bound(begin, element, *element, precedes), element, element + 1);
    m_sortedBy = mode;
    m_sortedCount = count();
}

void CShapeList::relink()
{
    m_links.clear();
    for (std::size_t index = 0; index < count(); ++index)
    {
        CShapeBase& element = *m_elements[index];
        const CShapeBase* previous = index == 0 ? nullptr : at(index - 1);
        const CShapeBase* next = at(index + 1);
        // Only elements with new neighbours are prepared again, which suffices because elements do
        // not change once in the list. A lone element has null neighbours before and after, so the
        // comparison alone would never prepare it.
        if (element.previous() != previous || element.next() != next || count() == 1)
        {
            element.setPrevious(previous);
            element.setNext(next);
            element.prepare();
        }
        // Vertices without a segment get no link, the first one among them, so link and vertex
        // indices differ.
        if (const CSegment* segment = element.segment())
            m_links.push_back({segment, at<CPointShape>(index)});
    }
}

// Index of the vertex that ends the stretch, or 0 for none, NaN included. The search skips the
// first vertex, so a hit is at least 1: with vertices at 0, 10 and 30, both 0 and 10 give 1, and
// 10.5 gives 2.
std::size_t CShapeList::endOfStretchAt(double stationing) const
{
    if (count() < 2 || !(stationing >= first()->stationing() && stationing <= last()->stationing()))
        return 0;
    const auto isBefore = [stationing](const auto& element) { return element->stationing() < stationing; };
    return std::partition_point(m_elements.begin() + 1, m_elements.end(), isBefore) - m_elements.begin();
}

// Returns 0 for an empty list as well, so the caller has to know that there are links. Of equally
// near middles the first wins.
std::size_t CShapeList::linkWithNearestMiddle(const CPoint2& point) const
{
    std::size_t nearest = 0;
    double least = std::numeric_limits<double>::infinity();
    for (std::size_t index = 0; index < m_links.size(); ++index)
    {
        const double squaredDistance = (point - m_links[index].segment->curve().middle().point).squaredLength();
        if (squaredDistance < least)
        {
            least = squaredDistance;
            nearest = index;
        }
    }
    return nearest;
}

// At a joint this is the arriving link, since a link that ends exactly there is not before it.
// Past the last end it returns the number of links.
std::size_t CShapeList::firstLinkReaching(double stationing) const
{
    const auto endsBefore = [stationing](const Link& link) { return link.segment->endStationing() < stationing; };
    return std::partition_point(m_links.begin(), m_links.end(), endsBefore) - m_links.begin();
}

// Needs at least one link.
bool CShapeList::isClosed() const
{
    const CPoint2 gap = m_links.back().segment->curve().end().point - m_links.front().segment->curve().start().point;
    return gap.length() <= kClosingGap;
}

// Joint n is where link n starts; the last joint is the end of the last link.
CPoint2 CShapeList::normalAtJoint(std::size_t joint) const
{
    const bool isFirst = joint == 0;
    const bool isLast = joint == m_links.size();
    // The ends wrap round: with four links, joints 0 and 4 both pair link 3 with link 0, so a
    // closed chain has the same normal at its start and its end.
    const CCurve& arriving = (isFirst ? m_links.back() : m_links[joint - 1]).segment->curve();
    const CCurve& leaving = (isLast ? m_links.front() : m_links[joint]).segment->curve();
    if ((isFirst || isLast) && !isClosed())
        return (isFirst ? leaving.start() : arriving.end()).tangent.rightNormal();
    return bisector(arriving, leaving);
}

const CPointShape* CShapeList::pointAtStationing(double stationing, CCurvePoint& result) const
{
    const std::size_t index = firstLinkReaching(stationing);
    if (index == m_links.size())
        return nullptr;

    const CSegment& segment = *m_links[index].segment;
    // The negated comparison also turns away NaN, as well as a stationing before the first link or
    // in a gap between links.
    if (!(stationing >= segment.startStationing()) || !segment.curve().isExactAt(segment.distanceAt(stationing)))
        return nullptr;

    // Held apart until it proves finite, so a failure leaves `result` untouched.
    const CCurvePoint found = segment.pointAt(stationing);
    if (!found.point.isFinite() || !allFinite(found.direction, found.radius))
        return nullptr;
    result = found;
    return m_links[index].vertex;
}

const CPointShape* CShapeList::projectPoint(const CPoint2& point, CProjectionResult& record,
                                            double& signedDistance) const
{
    NearestPlace nearest;
    forEachLinkWithin(point, nearest.distance,
                      [&](std::size_t link)
                      {
                          CCurve::Place place;
                          if (m_links[link].segment->curve().project(point, place) != Projection::Failed)
                              nearest.consider(link, place, (point - place.point).length());
                      });
    if (!nearest.isFound())
        return nullptr;

    const Link& link = m_links[nearest.link];
    const CCurve::Place& place = nearest.place;
    CPoint2 right = place.tangent.rightNormal();
    // Beyond a sharp corner the normals of the two links can disagree about the side. Arriving
    // along (0, 1) and leaving along (0.6, -0.8), the point (0.5, 1) from the corner is right of
    // the first and left of the second; the joint normal settles on left, whichever link was
    // found.
    if (place.distance == 0.0)
        right = normalAtJoint(nearest.link);
    else if (place.distance == link.segment->curve().length())
        right = normalAtJoint(nearest.link + 1);

    record.point.curve = link.segment->describe(place);
    signedDistance = (point - place.point).dot(right) < 0.0 ? -nearest.distance : nearest.distance;
    return link.vertex;
}

const CPointShape* CShapeList::normalAtStationing(double stationing, CPoint2& normal) const
{
    if (m_links.empty() || !std::isfinite(stationing) || stationing < first()->stationing())
        return nullptr;

    // Searching 1 mm early finds the arriving link on both sides of a joint. If a link ends at 10,
    // then 10.0005 searches for 9.9995, gets that link and takes the joint's normal. Past the end
    // of the chain the last link is used.
    const std::size_t index = std::min(firstLinkReaching(stationing - kAtVertex), m_links.size() - 1);
    const CSegment& segment = *m_links[index].segment;
    if (std::abs(stationing - segment.endStationing()) <= kAtVertex)
        normal = normalAtJoint(index + 1);
    else if (stationing - segment.startStationing() <= kAtVertex)
        normal = normalAtJoint(index);
    else
        normal = segment.curve().at(segment.distanceAt(stationing)).tangent.rightNormal();
    return m_links[index].vertex;
}

} // namespace QDX
