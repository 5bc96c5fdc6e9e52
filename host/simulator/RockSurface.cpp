/*
 * Finds how far a ray runs from a point until it meets a mesh of triangles. The constructor turns
 * the triangles into facets and sorts them into a binary tree of boxes, which stays unchanged from
 * then on. distanceAlong makes a direction of two angles and walks the tree from its root,
 * carrying the nearest hit so far to skip boxes that begin beyond it. A miss is infinity
 * throughout, so that plain comparisons work, and becomes an empty optional at the very end.
 */
#include "host/simulator/RockSurface.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <limits>

namespace QDX::Host
{

namespace
{

using Box = Eigen::AlignedBox3d;
using Vector = Eigen::Vector3d;

constexpr double kMiss = std::numeric_limits<double>::infinity();
constexpr std::size_t kFacetsPerLeaf = 4;
/// Facets reach this share of their size beyond their edges, so that no ray slips between two neighbours.
constexpr double kFacetOverlap = 1e-8;
// In the unit of the coordinates. It gives flat facets a box with some depth and covers their
// overlap: an edge of 1000 reaches 1e-5 too far.
constexpr double kBoxMargin = 1e-5;

Vector toVector(const SDI::CoordinateC& point)
{
    return {point.GetEast(), point.GetNorth(), point.GetHeight()};
}

// The direction has length 1, so t is a distance. The reciprocal is computed from it and must stay
// declared after it.
struct Ray
{
    Vector origin;
    Vector direction;
    Vector reciprocal = direction.cwiseInverse();
};

struct Facet
{
    Vector corner;
    Vector edge1;
    Vector edge2;

    Vector centre() const { return corner + (edge1 + edge2) / 3.0; }
    Box box() const { return Box(corner).extend(corner + edge1).extend(corner + edge2); }
};

/// Solves origin + t direction = corner + u edge1 + v edge2 by Cramer's rule.
double distanceTo(const Facet& facet, const Ray& ray)
{
    const Vector across = ray.direction.cross(facet.edge2);
    const double determinant = facet.edge1.dot(across);
    // Zero means that the ray runs parallel to the facet or that the facet has no area. The sign
    // does not matter, so rock is met from both sides.
    if (determinant == 0.0)
        return kMiss;

    // With the corner at 0, edges (1,0,0) and (0,1,0), and a ray from (0.25,0.25,2) along
    // (0,0,-1), the determinant is 1, u and v are 0.25 and t is 2. A negative t lies behind the
    // origin.
    const Vector fromCorner = ray.origin - facet.corner;
    const Vector normal = fromCorner.cross(facet.edge1);
    const double u = fromCorner.dot(across) / determinant;
    const double v = ray.direction.dot(normal) / determinant;
    const double t = facet.edge2.dot(normal) / determinant;
    const bool inside = u >= -kFacetOverlap && v >= -kFacetOverlap && u + v <= 1.0 + kFacetOverlap;
    return inside && t >= 0.0 ? t : kMiss;
}

/// To where the ray enters the box; 0 from within.
double distanceTo(const Box& box, const Ray& ray)
{
    // On each axis the ray passes two planes, in either order. It meets the box if the last entry
    // comes no later than the first exit. For a box from 3 to 5, seen from 10 along -1, these are
    // 5 and 7.
    const Vector toMin = (box.min() - ray.origin).cwiseProduct(ray.reciprocal);
    const Vector toMax = (box.max() - ray.origin).cwiseProduct(ray.reciprocal);
    const double enter = std::max(toMin.cwiseMin(toMax).maxCoeff(), 0.0);
    return enter <= toMin.cwiseMax(toMax).minCoeff() ? enter : kMiss;
}

} // namespace

class RockSurface::BoxTree
{
public:
    explicit BoxTree(const std::vector<Triangle>& triangles)
    {
        m_facets.reserve(triangles.size());
        for (const Triangle& triangle : triangles)
        {
            const Vector corner = toVector(triangle[0]);
            m_facets.push_back({corner, toVector(triangle[1]) - corner, toVector(triangle[2]) - corner});
        }
        // An empty mesh still gets a root, a leaf without facets, so nearestHit can start at node
        // 0.
        addNode(0, m_facets.size());
    }

    double nearestHit(const Ray& ray) const { return nearestHit(ray, 0, kMiss); }

private:
    /// A range of the facets. Its first half is the node that follows it.
    struct Node
    {
        Box box;
        std::size_t begin = 0;
        std::size_t end = 0;
        std::size_t secondHalf = 0;

        bool isLeaf() const { return end - begin <= kFacetsPerLeaf; }
    };

    std::size_t addNode(std::size_t begin, std::size_t end)
    {
        // Nodes are reached by index because the recursive calls append to m_nodes and may move
        // it. Ten facets give seven nodes: the root, 0 to 5 with its two leaves at 1 to 3, and 5
        // to 10 at 4, the root's secondHalf.
        const std::size_t index = m_nodes.size();
        m_nodes.push_back({boxAround(begin, end), begin, end});
        if (m_nodes[index].isLeaf())
            return index;

        // Halving by count keeps the tree shallow whatever the mesh looks like.
        Eigen::Index longest = 0;
        m_nodes[index].box.sizes().maxCoeff(&longest);
        const std::size_t middle = (begin + end) / 2;
        // Parting the facets around the middle one is enough; no full sort is needed. Deeper calls
        // reorder facets within their own range, so the ranges of the nodes above stay true.
        std::nth_element(m_facets.data() + begin, m_facets.data() + middle, m_facets.data() + end,
                         [longest](const Facet& a, const Facet& b)
                         { return a.centre()[longest] < b.centre()[longest]; });
        addNode(begin, middle);
        const std::size_t secondHalf = addNode(middle, end);
        m_nodes[index].secondHalf = secondHalf;
        return index;
    }

    Box boxAround(std::size_t begin, std::size_t end) const
    {
        Box box;
        for (std::size_t i = begin; i < end; ++i)
            box.extend(m_facets[i].box());
        return {box.min().array() - kBoxMargin, box.max().array() + kBoxMargin};
    }

    double nearestHit(const Ray& ray, std::size_t index, double nearest) const
    {
        const Node& node = m_nodes[index];
        if (node.isLeaf())
        {
            for (std::size_t i = node.begin; i < node.end; ++i)
                nearest = std::min(nearest, distanceTo(m_facets[i], ray));
            return nearest;
        }

        // The nearer half first: what is hit there mostly spares us the other.
        std::pair first(distanceTo(m_nodes[index + 1].box, ray), index + 1);
        std::pair second(distanceTo(m_nodes[node.secondHalf].box, ray), node.secondHalf);
        if (second < first)
            std::swap(first, second);
        // The first half may lower nearest before the second is tested. A missed box has an
        // infinite entry, which is below nothing, so it is skipped even while there is no hit yet.
        for (const auto& [entry, half] : {first, second})
            if (entry < nearest)
                nearest = nearestHit(ray, half, nearest);
        return nearest;
    }

    std::vector<Facet> m_facets;
    std::vector<Node> m_nodes;
};

RockSurface::RockSurface(const std::vector<Triangle>& triangles) : m_tree(std::make_shared<BoxTree>(triangles)) {}

std::optional<double> RockSurface::distanceAlong(const SDI::CoordinateC& origin, double azimuth,
                                                 double zenithAngle) const
{
    // Azimuth and zenith angle both at a quarter circle point east, (1,0,0). Both at three
    // quarters, the other face, give the same, as the two negative signs cancel.
    const double level = std::sin(zenithAngle);
    const Vector direction(level * std::sin(azimuth), level * std::cos(azimuth), std::cos(zenithAngle));
    const double distance = m_tree ? m_tree->nearestHit({toVector(origin), direction}) : kMiss;
    return distance < kMiss ? std::optional(distance) : std::nullopt;
}

} // namespace QDX::Host
