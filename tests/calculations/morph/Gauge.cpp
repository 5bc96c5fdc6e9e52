/*
 * Measures a closed profile independently of the code that produced it. Each segment is kept
 * twice: as an exact piece for distances, and as sampled points forming a closed polygon for
 * crossings, the inside test and comparisons. Both are filled by add(), in profile order, and the
 * later steps treat the last entry as a neighbour of the first.
 */
#include "tests/calculations/morph/Gauge.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace QDX::Testing
{

using Calculations::Point2D;

namespace
{

// Largest gap between an arc and its sampled chords. The gap is about size * step * step / 8, so
// for radius 5 the step is at most sqrt(8 * 0.0002 / 5) = 0.0179 rad.
constexpr double kSagitta = 0.0002;
constexpr double kStraightStep = 0.25;

/// Positive when the point lies to the left of the line from a to b.
double side(const Point2D& a, const Point2D& b, const Point2D& point)
{
    return (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
}

bool straddles(const Point2D& a, const Point2D& b, const Point2D& c, const Point2D& d)
{
    // Touching does not count, so neighbouring edges that share an end are not taken for a
    // crossing.
    constexpr double kRounding = 1e-12;
    const auto [low, high] = std::minmax({side(a, b, c), side(a, b, d)});
    return low < -kRounding && high > kRounding;
}

} // namespace

Gauge::Gauge(const Calculations::IProfileSegmentProvider& profile)
{
    for (unsigned i = 0; i < profile.getNumSegments(); ++i)
        add(profile.getSegmentStartAt(i), profile.getSegmentEndAt(i), profile.getSegmentRadiusAt(i));
}

void Gauge::add(const Point2D& start, const Point2D& end, double radius)
{
    const Point2D half = (end - start) / 2;
    if (radius == 0.0)
    {
        m_pieces.push_back({start, end, 0.0, {}});
        const double count = std::ceil(2 * half.length() / kStraightStep);
        // The end point is left out because the next piece starts with it.
        for (int i = 0; i < count; ++i)
            m_points.push_back(start + half * (2 * i / count));
        return;
    }

    // A radius shorter than half the chord is raised to it, giving a half circle and keeping the
    // square root below from going negative.
    const double size = std::max(std::abs(radius), half.length());
    const double rise = std::sqrt(size * size - half.length() * half.length());
    // A positive radius puts the centre on the right: from (0, 0) to (2, 0) with radius 2 it is
    // (1, -sqrt(3)).
    const Point2D centre = start + half + Point2D(half.y, -half.x) * std::copysign(rise / half.length(), radius);
    m_pieces.push_back({start, end, std::copysign(size, radius), centre});

    const double first = std::atan2(start.y - centre.y, start.x - centre.x);
    const double sweep = std::copysign(2 * std::asin(half.length() / size), -radius);
    const double count = std::ceil(std::abs(sweep) / std::sqrt(8 * kSagitta / size));
    for (int i = 0; i < count; ++i)
    {
        const double angle = first + sweep * i / count;
        m_points.push_back(centre + Point2D(std::cos(angle), std::sin(angle)) * size);
    }
}

bool Gauge::isSound() const
{
    for (std::size_t i = 0; i < m_pieces.size(); ++i)
    {
        const Piece& piece = m_pieces[i];
        const double gap = (m_pieces[(i + 1) % m_pieces.size()].start - piece.end).length();
        // Ends must match exactly; a NaN gap also differs from 0.0 and is rejected.
        if (gap != 0.0 || !std::isfinite(piece.radius) || (piece.end - piece.start).length() == 0.0)
            return false;
    }
    return m_pieces.size() >= 2 && !crossesItself();
}

bool Gauge::crossesItself() const
{
    const auto next = [this](std::size_t i) -> const Point2D& { return m_points[(i + 1) % m_points.size()]; };
    const auto left = [&](std::size_t i) { return std::min(m_points[i].x, next(i).x); };

    std::vector<std::size_t> edges(m_points.size());
    std::iota(edges.begin(), edges.end(), 0);
    // Sorted by left end, each edge only needs comparing with later ones until they begin beyond
    // its right end.
    std::ranges::sort(edges, {}, left);
    for (auto a = edges.begin(); a != edges.end(); ++a)
        for (auto b = a + 1; b != edges.end() && left(*b) <= std::max(m_points[*a].x, next(*a).x); ++b)
            if (straddles(m_points[*a], next(*a), m_points[*b], next(*b)) &&
                straddles(m_points[*b], next(*b), m_points[*a], next(*a)))
                return true;
    return false;
}

double Gauge::distanceTo(const Point2D& point) const
{
    double nearest = std::numeric_limits<double>::infinity();
    for (const auto& [start, end, radius, centre] : m_pieces)
    {
        // Starts alone cover all the corners, since each end is the next piece's start.
        nearest = std::min(nearest, (point - start).length());
        const Point2D chord = end - start;
        const Point2D across(chord.y, -chord.x);
        // Counts only if the foot lies between the ends: ahead of the start and behind the end.
        if (radius == 0.0 && side(start, start + across, point) > 0 && side(end, end + across, point) < 0)
            nearest = std::min(nearest, std::abs(side(start, end, point)) / chord.length());
        else if (side(centre, start, point) * radius < 0 && side(centre, end, point) * radius > 0)
            nearest = std::min(nearest, std::abs((point - centre).length() - std::abs(radius)));
    }
    return nearest;
}

double Gauge::signedDistanceTo(const Point2D& point) const
{
    bool inside = false;
    const Point2D* a = &m_points.back();
    for (const Point2D& b : m_points)
    {
        // Counts edges crossed by a ray towards larger x. The uneven comparison with point.y
        // counts a vertex shared by two edges once.
        if ((a->y > point.y) != (b.y > point.y) && (side(*a, b, point) > 0) == (b.y > a->y))
            inside = !inside;
        a = &b;
    }
    return inside ? -distanceTo(point) : distanceTo(point);
}

double Gauge::deviationFrom(const Gauge& other) const
{
    double furthest = 0.0;
    for (const Point2D& point : m_points)
        furthest = std::max(furthest, other.distanceTo(point));
    // Both directions are needed: a bulge present in only one profile can be missed when measuring
    // from the other.
    for (const Point2D& point : other.m_points)
        furthest = std::max(furthest, distanceTo(point));
    return furthest;
}

} // namespace QDX::Testing
