#pragma once

#include "calculations/kernel/Curve.h"

namespace QDX
{

/// The stretch between two vertices of an alignment or a profile: a curve with its stationing, prepared once.
class CSegment
{
public:
    /// Of the two ends, the stationing and the design radius are read.
    CSegment(const CCurve& curve, const CCurvePoint& start, const CCurvePoint& end);

    const CCurve& curve() const { return m_curve; }
    double startStationing() const { return m_startStationing; }
    double endStationing() const { return m_endStationing; }

    double distanceAt(double stationing) const { return (stationing - m_startStationing) / m_stationingPerMetre; }
    double stationingAt(double distance) const;

    CCurvePoint describe(const CCurve::Place& place) const;

    /// Runs on beyond the ends.
    CCurvePoint pointAt(double stationing) const;

    /// A transition curve takes no point more than 2 km to its side.
    bool takesOffset(double offset) const;

    /// The offset is positive to the right of the tangent at the foot.
    Projection project(const CPoint2& point, CCurvePoint& foot, double& offset) const;

private:
    double radiusAt(double distance) const;

    CCurve m_curve;
    double m_startStationing;
    double m_endStationing;
    double m_stationingPerMetre = 1.0;
    double m_startRadius;
    double m_endRadius;
};

} // namespace QDX
