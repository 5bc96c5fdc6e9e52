#pragma once

#include "calculations/kernel/CurvePoint.h"

#include <optional>

namespace QDX
{

/// Signed like the radius, of which 0 stands for a straight.
inline double curvatureOf(double radius)
{
    return radius == 0.0 ? 0.0 : 1.0 / radius;
}

inline double radiusOf(double curvature)
{
    return std::abs(curvature) < std::numeric_limits<double>::epsilon() ? 0.0 : 1.0 / curvature;
}

/// A plane curve whose curvature changes linearly with its length: a straight, an arc of any sweep or a clothoid.
///
/// Everything is worked out from the curve's own start and middle. Neither a centre nor a clothoid's origin is used,
/// for those lie far off when a radius is large or two radii are close, and would cost us the millimetre.
class CCurve
{
public:
    struct Place
    {
        double distance = 0.0; ///< Along the curve, from its start.
        CPoint2 point;
        CPoint2 tangent; ///< A unit vector.

        /// How far `other` lies ahead of this place.
        double along(const CPoint2& other) const { return (other - point).dot(tangent); }
        /// How far `other` lies to the right.
        double across(const CPoint2& other) const { return (other - point).dot(tangent.rightNormal()); }
    };

    /// Curvatures are positive clockwise.
    CCurve(const CPoint2& start, const CPoint2& tangent, double length, double startCurvature, double endCurvature);

    static CCurve straight(const CPoint2& start, const CPoint2& end);
    /// The arc of at most a half circle, as in Constructions.h.
    static CCurve shortArc(const CPoint2& start, const CPoint2& end, double radius);

    /// This shape turned and scaled to run from `start` to `end`.
    CCurve laidBetween(const CPoint2& start, const CPoint2& end) const;
    /// This curve moved, without turning, to finish at `end`.
    CCurve endingAt(const CPoint2& end) const;

    const Place& start() const { return m_start; }
    const Place& middle() const { return m_middle; }
    const Place& end() const { return m_end; }
    double length() const { return m_end.distance; }
    double curvatureAt(double distance) const { return m_startCurvature + m_curvatureRate * distance; }
    bool isClothoid() const { return m_curvatureRate != 0.0; }

    /// False where a clothoid has wound round so often, some forty times, that `at` is no longer exact.
    bool isExactAt(double distance) const;

    /// Runs on beyond the ends.
    Place at(double distance) const;

    /// Calls `visit` with each place between the ends where the distance to `point` has a minimum.
    template <class Visitor>
    void forEachFoot(const CPoint2& point, Visitor visit) const
    {
        Place from = m_start;
        for (int stretch = 1; stretch <= m_stretches; ++stretch)
        {
            const Place to = stretch == m_stretches ? m_end : at(length() * stretch / m_stretches);
            if (const auto foot = isClothoid() ? footBetween(point, from, to) : footOnArc(point))
                visit(*foot);
            from = to;
        }
    }

    /// The foot of `point`, found by iteration from `guess` and kept between the two distances.
    Place refineFoot(const CPoint2& point, double guess, double lower, double upper) const;

    /// The nearest place, ends included. A straight takes no point past its ends; a curve allows `kEndTolerance`.
    Projection project(const CPoint2& point, Place& nearest) const;

private:
    double largestTurn(double distance) const;
    CPoint2 clothoidChord(double distance) const;
    std::optional<Place> footOnArc(const CPoint2& point) const;
    std::optional<Place> footBetween(const CPoint2& point, const Place& from, const Place& to) const;

    Place m_middle;
    Place m_end;
    Place m_start;
    double m_startCurvature;
    double m_curvatureRate;
    int m_stretches = 1; ///< Into how many the curve is cut so that none holds two feet of one point.
};

} // namespace QDX
