#include "calculations/morph/MorphSegment.h"

#include "calculations/morph/MorphLimits.h"

#include <algorithm>
#include <cmath>

namespace QDX::Calculations::Morph
{

namespace
{

/// Enough to follow an arc that rises ten metres to the millimetre.
constexpr double kMaxChords = 100;

bool coincide(const Point2D& a, const Point2D& b)
{
    return squaredDistance(a, b) <= kPointTolerance * kPointTolerance;
}

/// The line on which the circles of two arcs meet, if they do.
std::optional<Line> radicalAxis(const MorphSegment& a, const MorphSegment& b)
{
    const double distance = (b.centre() - a.centre()).length();
    if (distance < kLineTolerance)
        return std::nullopt;

    const Line centres = lineThrough(a.centre(), b.centre());
    const double foot = (distance + (a.radius() - b.radius()) * (a.radius() + b.radius()) / distance) / 2;
    return Line{centres.pointAt(foot), rightNormal(centres.direction)};
}

/// Where the lines or circles of two segments meet.
std::optional<std::array<Point2D, 2>> intersectExtended(const MorphSegment& a, const MorphSegment& b)
{
    if (!a.isArc() && !b.isArc())
    {
        const auto point = intersectLines(a.chord(), b.chord());
        return point ? std::optional(std::array{*point, *point}) : std::nullopt;
    }

    const MorphSegment& arc = a.isArc() ? a : b;
    const MorphSegment& other = a.isArc() ? b : a;
    const auto line = other.isArc() ? radicalAxis(arc, other) : other.chord();
    return line ? intersectLineCircle(*line, arc.centre(), arc.radius()) : std::nullopt;
}

} // namespace

double sagittaOf(double halfChord, double radius)
{
    const double size = std::abs(radius);
    if (size <= kTiny)
        return 0.0;
    if (size <= halfChord)
        return std::copysign(halfChord, radius);

    // The plain difference r - sqrt(r^2 - h^2) loses its digits on flat arcs.
    const double squaredHalfChord = halfChord * halfChord;
    return std::copysign(squaredHalfChord / (size + std::sqrt(size * size - squaredHalfChord)), radius);
}

MorphSegment::MorphSegment(const Point2D& start, const Point2D& end, double radius)
    : m_chord(lineThrough(start, end)), m_end(end), m_chordLength(m_chord.distanceAlong(end))
{
    m_box.add(start);
    m_box.add(end);
    if (std::abs(sagittaOf(m_chordLength / 2, radius)) > kLineTolerance)
        bend(radius);
}

void MorphSegment::bend(double radius)
{
    const double halfChord = m_chordLength / 2;
    const double size = std::max(std::abs(radius), halfChord);
    m_radius = std::copysign(size, radius);
    m_sweep = -2 * std::asin(halfChord / m_radius);

    const double centreDistance = std::sqrt((size - halfChord) * (size + halfChord));
    m_centre = m_chord.pointAt(halfChord) + rightNormal(m_chord.direction) * (arcSense() * centreDistance);

    for (const Point2D& spoke : {Point2D(size, 0), Point2D(0, size), Point2D(-size, 0), Point2D(0, -size)})
        if (m_chord.distanceTo(m_centre + spoke) * arcSense() < 0)
            m_box.add(m_centre + spoke);
}

double MorphSegment::length() const
{
    return isArc() ? std::abs(m_radius * m_sweep) : m_chordLength;
}

AreaIntegrals MorphSegment::integrals() const
{
    const double triangle = crossProduct(start(), m_end) / 2;
    const Point2D triangleMoment = (start() + m_end) * (triangle / 3);
    if (!isArc())
        return {triangle, triangleMoment};

    // The lune between chord and arc has the moment chord^3 / 12 about the centre.
    const double lune = m_radius * m_radius * (m_sweep - std::sin(m_sweep)) / 2;
    const double aboutCentre = m_chordLength * m_chordLength * m_chordLength / 12;
    return {triangle + lune, triangleMoment + m_centre * lune + rightNormal(m_chord.direction) * aboutCentre};
}

Point2D MorphSegment::pointAt(double fraction) const
{
    return isArc() ? m_centre + rotated(start() - m_centre, fraction * m_sweep) : interpolate(start(), m_end, fraction);
}

Point2D MorphSegment::middle() const
{
    return pointAt(kHalfWay);
}

double MorphSegment::fractionAt(const Point2D& point) const
{
    // Measured from the start, the end of a half circle could come out half a turn either way.
    const double fraction = isArc() ? kHalfWay + turnBetween(middle() - m_centre, point - m_centre) / m_sweep
                                    : m_chord.distanceAlong(point) / m_chordLength;
    return std::clamp(fraction, 0.0, 1.0);
}

int MorphSegment::chordCount(double tolerance, double share) const
{
    // A chord across the turn t falls short of its arc by radius * t^2 / 8.
    const double count = std::abs(m_sweep) * share * std::sqrt(std::abs(m_radius) / (8 * tolerance));
    return count > 1 ? static_cast<int>(std::min(std::ceil(count), kMaxChords)) : 1;
}

Point2D MorphSegment::tangentAt(const Point2D& point) const
{
    return isArc() ? rightNormal(point - m_centre) / m_radius : m_chord.direction;
}

bool MorphSegment::onSegment(const Point2D& point) const
{
    const double distance = isArc() ? (point - m_centre).length() - std::abs(m_radius) : m_chord.distanceTo(point);
    return std::abs(distance) <= kPointTolerance;
}

bool MorphSegment::inExtent(const Point2D& point) const
{
    return dot(start() - point, tangentAt(start())) <= kLineTolerance &&
           dot(point - m_end, tangentAt(m_end)) <= kLineTolerance;
}

bool MorphSegment::isVertex(const Point2D& point) const
{
    return coincide(point, start());
}

bool MorphSegment::isNextVertex(const Point2D& point) const
{
    return coincide(point, m_end);
}

std::optional<Point2D> intersectSegments(const MorphSegment& a, const MorphSegment& b, bool bFollowsA, bool aFollowsB)
{
    const auto counts = [&](const Point2D& point)
    {
        const bool isJoint = (bFollowsA && a.isNextVertex(point)) || (aFollowsB && a.isVertex(point));
        return !isJoint && a.contains(point) && b.contains(point);
    };

    if (const auto points = intersectExtended(a, b))
        for (const Point2D& point : *points)
            if (counts(point))
                return point;

    // Segments that lie upon each other have no point of intersection, but an end of one is on the other.
    for (const Point2D& point : {b.start(), b.end(), a.start(), a.end()})
        if (counts(point))
            return point;
    return std::nullopt;
}

} // namespace QDX::Calculations::Morph
