#pragma once

#include "calculations/morph/IVertexChain.h"
#include "calculations/morph/MorphSegment.h"

#include <vector>

namespace QDX::Calculations::Morph
{

struct MorphVertex
{
    Point2D point;
    double radius = 0.0; ///< of the segment that ends here
};

enum class LoadResult
{
    Loaded = 1,
    NoUsableVertices = -1,
    RadiusTooShort = -3
};

/// A closed outline with the geometry of its segments. Segment i runs from vertex i to the next.
///
/// Except in the getters of a vertex chain, an index counts on round the outline: count() is vertex 0 again. A stretch
/// of the outline is thus a plain range of indices, wherever it lies.
class MorphProfile : public IVertexChain
{
public:
    /// Points that repeat the one before them are dropped. A last point that repeats the first gives the closing
    /// segment its radius; an open chain closes with the radius of its first vertex. A failure leaves the profile
    /// empty. A chain whose last point falls short of the first by no more than the drawing tolerance closes there.
    LoadResult load(const IVertexChain& chain);
    LoadResult load(std::vector<MorphVertex> vertices);
    void clear();

    /// Redraws the outline anticlockwise from its lowest vertex, with a segment for each stretch of one line or circle
    /// between corners, and halves arcs that come near a half circle. However a profile was drawn, the stages then see
    /// the same chain.
    void standardise();

    void shiftBy(const Point2D& shift);

    int count() const override { return static_cast<int>(m_segments.size()); }
    bool getPoint(int index, double& x, double& y, double& radius) const override;

    /// Of the segment that starts at the vertex.
    bool getCentre(int index, double& x, double& y) const;

    const std::vector<MorphSegment>& segments() const { return m_segments; }
    int wrap(int index) const { return (index % count() + count()) % count(); }
    const MorphSegment& segment(int index) const { return m_segments[wrap(index)]; }
    const Point2D& point(int index) const { return segment(index).start(); }

    /// The radius of the segment that arrives at the vertex.
    double radiusAhead(int index) const { return segment(index - 1).radius(); }
    MorphVertex vertex(int index) const { return {point(index), radiusAhead(index)}; }

    /// Positive for an outline drawn anticlockwise.
    double area() const { return m_integrals.area; }

    /// (0, 0) for an outline without area.
    Point2D centroid() const;

    double circumference() const { return lengthBetween(0, count()); }
    double lengthBetween(int firstVertex, int lastVertex) const;
    Box boundingBox() const;
    bool hasHalfCircle() const;

    /// Whether the arcs on both sides of the vertex are parts of one circle.
    bool onlyDividesCircle(int vertex) const;

private:
    void prepare(const std::vector<MorphVertex>& vertices);

    std::vector<MorphSegment> m_segments;
    AreaIntegrals m_integrals;
};

} // namespace QDX::Calculations::Morph
