#pragma once

#include "calculations/profile/IProfileSegmentProvider.h"

#include <vector>

namespace QDX::Testing
{

/// Measures a profile with geometry of its own, so that it shares no fault with the morpher.
class Gauge
{
public:
    using Point2D = Calculations::Point2D;

    explicit Gauge(const Calculations::IProfileSegmentProvider& profile);

    /// Finite and closed, and does not cross itself.
    bool isSound() const;

    /// Positive outside.
    double signedDistanceTo(const Point2D& point) const;

    /// The furthest that a point of either profile lies from the other.
    double deviationFrom(const Gauge& other) const;

    /// Close enough together to follow the arcs within 0.2 mm.
    const std::vector<Point2D>& points() const { return m_points; }

private:
    struct Piece
    {
        Point2D start;
        Point2D end;
        double radius;
        Point2D centre;
    };

    void add(const Point2D& start, const Point2D& end, double radius);
    double distanceTo(const Point2D& point) const;
    bool crossesItself() const;

    std::vector<Piece> m_pieces;
    std::vector<Point2D> m_points;
};

} // namespace QDX::Testing
