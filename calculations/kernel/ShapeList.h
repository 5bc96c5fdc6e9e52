#pragma once

#include "calculations/kernel/PointShape.h"
#include "calculations/kernel/ProjectionResult.h"

#include <memory>
#include <vector>

namespace QDX
{

/// Owns elements of one class and keeps them in order. All but `at` and `count` see the list as of the last `relink`.
class CShapeList
{
public:
    /// A segment that has a length, and the vertex at which it ends.
    struct Link
    {
        const CSegment* segment;
        const CPointShape* vertex;
    };

    /// Keeps the nearest of the places it is shown; of equally near ones, that on the earlier link.
    struct NearestPlace
    {
        double distance = std::numeric_limits<double>::infinity();
        std::size_t link = 0;
        CCurve::Place place;

        bool isFound() const { return std::isfinite(distance); }

        void consider(std::size_t otherLink, const CCurve::Place& otherPlace, double otherDistance)
        {
            if (otherDistance < distance || (otherDistance == distance && otherLink < link))
                *this = {otherDistance, otherLink, otherPlace};
        }
    };

    std::size_t count() const { return m_elements.size(); }

    /// Null when there is no such element. `Shape` must be the class of the elements.
    template <class Shape = CShapeBase>
    const Shape* at(std::size_t index) const
    {
        return index < count() ? static_cast<const Shape*>(m_elements[index].get()) : nullptr;
    }

    const CShapeBase* first() const { return at(0); }
    const CShapeBase* last() const { return at(count() - 1); }

    /// Returns the index. Nothing is sorted yet.
    std::size_t append(std::unique_ptr<CShapeBase> element);
    void clear();

    /// Elements that compare equal stay in the order in which they were added.
    void sortElements(SortMode mode);

    /// Tells each element its neighbours, and prepares those whose neighbours have changed.
    void relink();

    /// The index of the element that ends the stretch holding `stationing`: the first, from 1 on, that is not before
    /// it. 0 when the stationing lies outside the list.
    std::size_t endOfStretchAt(double stationing) const;

    /// In the order of the list.
    const std::vector<Link>& links() const { return m_links; }

    /// Calls `visit` with the index of each link that may come within `reach` of the point, likely ones first. The
    /// visitor shortens `reach` as it finds nearer places, and most links are then passed over.
    template <class Visitor>
    void forEachLinkWithin(const CPoint2& point, const double& reach, Visitor visit) const
    {
        const auto visitIfNear = [&](std::size_t index)
        {
            if (index >= m_links.size())
                return;
            const CCurve::Place& middle = m_links[index].segment->curve().middle();
            const double limit = reach + middle.distance + kRoundingAllowance;
            if ((point - middle.point).squaredLength() <= limit * limit)
                visit(index);
        };

        const std::size_t likeliest = linkWithNearestMiddle(point);
        for (std::size_t step = 0; step < likeliest || likeliest + step < m_links.size(); ++step)
        {
            visitIfNear(likeliest + step);
            if (step < likeliest)
                visitIfNear(likeliest - step - 1);
        }
    }

    // For lists of vertices. Each returns the vertex that ends the segment it used, or null, and then leaves its
    // outputs alone.

    /// Null outside the list.
    const CPointShape* pointAtStationing(double stationing, CCurvePoint& result) const;

    /// Writes the nearest place into `record.point.curve`; of equally near segments the first wins. The distance is
    /// positive to the right of the direction of travel, which at a vertex is judged by the bisector.
    const CPointShape* projectPoint(const CPoint2& point, CProjectionResult& record, double& signedDistance) const;

    /// The unit normal to the right; within 1 mm of a vertex, the bisector of the two normals there. The ends of the
    /// list have a bisector only where they meet. Null before the first vertex; the last segment runs on.
    const CPointShape* normalAtStationing(double stationing, CPoint2& normal) const;

private:
    std::size_t linkWithNearestMiddle(const CPoint2& point) const;
    std::size_t firstLinkReaching(double stationing) const;
    bool isClosed() const;
    CPoint2 normalAtJoint(std::size_t joint) const;

    std::vector<std::unique_ptr<CShapeBase>> m_elements;
    std::vector<Link> m_links;
    SortMode m_sortedBy = SortMode::StationingAscending;
    std::size_t m_sortedCount = 0;
};

} // namespace QDX
