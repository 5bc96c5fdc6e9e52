/*
 * Repairs an outline by looking for two segments that cross, splitting it there into two loops and
 * keeping the larger, until a search finds no crossing. The outline is changed in place, even when
 * the answer is false in the end.
 */
#include "calculations/morph/Loops.h"

#include "calculations/morph/MorphLimits.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

/// The largest loop that is cut off, as a share of the area that remains.
constexpr double kMaxLoopShare = 0.01;

struct Crossing
{
    int first;
    int second;
    Point2D point;
};

std::optional<Crossing> findCrossing(const MorphProfile& outline)
{
    const std::vector<MorphSegment>& segments = outline.segments();
    const int count = outline.count();
    for (int i = 0; i < count; ++i)
        for (int j = i + 1; j < count; ++j)
        {
            if (!segments[i].box().reaches(segments[j].box(), kPointTolerance))
                continue;
            // The two flags mark neighbours, which meet at a shared vertex anyway: the next
            // segment, and the last segment with the first.
            if (const auto point = intersectSegments(segments[i], segments[j], j == i + 1, j == i + count - 1))
                return Crossing{i, j, *point};
        }
    return std::nullopt;
}

/// What the outline encloses from the crossing on one segment until it is back there on the other; empty when nothing.
MorphProfile loopBetween(const MorphProfile& outline, int first, int second, const Point2D& crossing)
{
    std::vector<MorphVertex> vertices{{crossing, 0.0}};
    for (int i = first + 1; i <= second; ++i)
        vertices.push_back(outline.vertex(i));
    // A vertex carries the radius of the segment that ends at it, so the piece back to the
    // crossing takes the radius of the second segment.
    vertices.push_back({crossing, outline.segment(second).radius()});

    MorphProfile loop;
    loop.load(std::move(vertices));
    return loop;
}

bool cutLoop(MorphProfile& outline, const Crossing& crossing)
{
    MorphProfile kept = loopBetween(outline, crossing.first, crossing.second, crossing.point);
    // The two loops share out all vertices. With 10 vertices and a crossing of segments 2 and 5,
    // one takes 3 to 5 and the other 6 to 12, which wraps round to 2.
    MorphProfile cut = loopBetween(outline, crossing.second, crossing.first + outline.count(), crossing.point);
    if (kept.area() < cut.area())
        std::swap(kept, cut);

    outline = std::move(kept);
    return std::abs(cut.area()) <= kMaxLoopShare * outline.area();
}

} // namespace

bool removeLoops(MorphProfile& outline)
{
    // The number of vertices bounds the cuts, and an empty outline fails at once.
    for (int cutsLeft = outline.count(); cutsLeft > 0; --cutsLeft)
    {
        const auto crossing = findCrossing(outline);
        if (!crossing)
            return std::isfinite(outline.area()) && outline.area() > kEps;
        if (!cutLoop(outline, *crossing))
            break;
    }
    return false;
}

} // namespace QDX::Calculations::Morph
