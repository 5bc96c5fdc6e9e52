/*
 * Wraps the GEOS C interface so that a benchmark can turn plain points into geometries without
 * freeing them. Each public maker builds a coordinate sequence or takes a single point, then
 * registers the result in one list. The destructor destroys that list, so a returned pointer is
 * good only while this object lives.
 */
#pragma once

#include "calculations/geometry/Point2D.h"

#include <geos_c.h>

#include <vector>

namespace QDX::Testing
{

/// Starts the peer library, and owns the geometries made for it.
class Geos
{
public:
    using Points = std::vector<Calculations::Point2D>;

    Geos() { initGEOS(nullptr, nullptr); }
    ~Geos()
    {
        for (GEOSGeometry* geometry : m_owned)
            GEOSGeom_destroy(geometry);
        // Comes last, after the geometries are destroyed, since they belong to the library being
        // shut down.
        finishGEOS();
    }

    const GEOSGeometry* point(const Calculations::Point2D& point)
    {
        return own(GEOSGeom_createPointFromXY(point.x, point.y));
    }
    const GEOSGeometry* line(const Points& points)
    {
        return own(GEOSGeom_createLineString(sequence(points, points.size())));
    }
    const GEOSGeometry* outline(const Points& points) { return own(ring(points)); }
    // Only the polygon is registered: GEOS hands the ring over to it, and a ring registered as
    // well would be destroyed twice.
    const GEOSGeometry* polygon(const Points& points) { return own(GEOSGeom_createPolygon(ring(points), nullptr, 0)); }

private:
    /// Starts over when the points run out.
    static GEOSCoordSequence* sequence(const Points& points, unsigned count)
    {
        GEOSCoordSequence* coordinates = GEOSCoordSeq_create(count, 2);
        // The modulo closes a ring: with 4 points and a count of 5, index 4 takes point 0 again. A
        // ring therefore needs at least one point.
        for (unsigned i = 0; i < count; ++i)
            GEOSCoordSeq_setXY(coordinates, i, points[i % points.size()].x, points[i % points.size()].y);
        return coordinates;
    }

    static GEOSGeometry* ring(const Points& points)
    {
        return GEOSGeom_createLinearRing(sequence(points, points.size() + 1));
    }

    const GEOSGeometry* own(GEOSGeometry* geometry) { return m_owned.emplace_back(geometry); }

    std::vector<GEOSGeometry*> m_owned;
};

} // namespace QDX::Testing
