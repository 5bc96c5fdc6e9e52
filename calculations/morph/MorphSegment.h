#pragma once

#include "calculations/morph/MorphGeometry.h"

#include <optional>

namespace QDX::Calculations::Morph
{

/// The height of an arc above its chord, with the radius's sign; 0 for the radius 0.
double sagittaOf(double halfChord, double radius);

/// A piece's share of the area of a closed chain, positive anticlockwise, and of that area's moment about the origin.
struct AreaIntegrals
{
    double area = 0.0;
    Point2D moment;
};

/// A straight, or an arc of at most a half circle that turns clockwise when its radius is positive.
class MorphSegment
{
public:
    /// A radius short of half the chord is half the chord. An arc too flat to tell from its chord is a straight.
    MorphSegment(const Point2D& start, const Point2D& end, double radius);

    const Point2D& start() const { return m_chord.origin; }
    const Point2D& end() const { return m_end; }
    const Line& chord() const { return m_chord; }
    double chordLength() const { return m_chordLength; }
    const Box& box() const { return m_box; }

    bool isArc() const { return m_radius != 0.0; }
    double radius() const { return m_radius; }

    /// 1 for an arc that turns clockwise, -1 for one that turns anticlockwise, 0 for a straight.
    int arcSense() const { return (m_radius > 0) - (m_radius < 0); }

    /// (0, 0) for a straight.
    const Point2D& centre() const { return m_centre; }

    /// Anticlockwise positive.
    double sweep() const { return m_sweep; }

    double length() const;
    AreaIntegrals integrals() const;

    /// At a fraction of the length.
    Point2D pointAt(double fraction) const;
    Point2D middle() const;

    /// The fraction of the length, from 0 to 1, at which a point of the segment lies.
    double fractionAt(const Point2D& point) const;

    /// How many equal chords follow a share of the segment within the tolerance: at least one, at most 100.
    int chordCount(double tolerance, double share = 1.0) const;

    /// The direction of travel, of length 1, at a point of the segment.
    Point2D tangentAt(const Point2D& point) const;

    /// Whether the point lies on the segment's line or circle.
    bool onSegment(const Point2D& point) const;

    /// Whether the point lies between the perpendiculars at the two ends.
    bool inExtent(const Point2D& point) const;

    bool contains(const Point2D& point) const { return inExtent(point) && onSegment(point); }

    bool isVertex(const Point2D& point) const;
    bool isNextVertex(const Point2D& point) const;

private:
    void bend(double radius);

    Line m_chord;
    Point2D m_end;
    double m_chordLength;
    double m_radius = 0.0;
    double m_sweep = 0.0;
    Point2D m_centre;
    Box m_box;
};

/// A point at which two segments cross or touch. The vertex where one hands over to the other does not count.
std::optional<Point2D> intersectSegments(const MorphSegment& a, const MorphSegment& b, bool bFollowsA, bool aFollowsB);

} // namespace QDX::Calculations::Morph
