/*
 * Cuts a ray with the lines and arcs of an outline. A segment is first taken as its whole line or
 * circle, and one filter then drops points off the segment or behind the ray. The search over an
 * outline keeps the nearest of what remains.
 */
#include "calculations/morph/Rays.h"

#include "calculations/morph/MorphLimits.h"

namespace QDX::Calculations::Morph
{

std::optional<RayHit> rayHitsSegment(const Line& ray, const MorphSegment& segment, Hits wanted)
{
    const auto hitAt = [&](const Point2D& point) -> std::optional<RayHit>
    {
        // A downward ray (0, -1) over a floor that runs left to right, tangent (1, 0), gives a
        // cross product of 1, so it leaves.
        const RayHit hit{point, ray.distanceAlong(point), crossProduct(ray.direction, segment.tangentAt(point)) > 0};
        const bool isOnSegment = segment.inExtent(point) || segment.isVertex(point) || segment.isNextVertex(point);
        if (!isOnSegment || hit.distance < -kTiny || (wanted == Hits::Leaving && !hit.leaves))
            return std::nullopt;
        return hit;
    };

    if (!segment.isArc())
    {
        const auto point = intersectLines(ray, segment.chord());
        return point ? hitAt(*point) : std::nullopt;
    }

    if (const auto points = intersectLineCircle(ray, segment.centre(), segment.radius()))
        for (const Point2D& point : *points)
            if (const auto hit = hitAt(point))
                return hit;
    return std::nullopt;
}

std::optional<RayHit> findRayHit(const Line& ray, const MorphProfile& profile)
{
    return findRayHit(ray, profile, 0, profile.count());
}

std::optional<RayHit> findRayHit(const Line& ray, const MorphProfile& profile, int firstVertex, int lastVertex)
{
    std::optional<RayHit> nearest;
    for (int i = firstVertex; i < lastVertex; ++i)
    {
        auto hit = rayHitsSegment(ray, profile.segment(i));
        // On a tie, as at a shared vertex, the earlier segment stays.
        if (hit && (!nearest || hit->distance < nearest->distance))
        {
            hit->segment = i;
            nearest = hit;
        }
    }
    return nearest;
}

} // namespace QDX::Calculations::Morph
