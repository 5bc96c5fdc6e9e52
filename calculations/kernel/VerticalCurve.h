#pragma once

#include "calculations/kernel/Point2.h"
#include "calculations/kernel/SlopeAngle.h"

namespace QDX
{

/// The arc or parabola that rounds the meeting of two grade lines. Points are (stationing, height).
class CVerticalCurve
{
public:
    enum class Kind
    {
        NotSolved = 0,
        Arc = 1,
        Parabola = 2
    };

    /// Rounds at `corner`; `before` and `after` are any points of the two grade lines. The radius's sign is ignored.
    /// Fails unless the stationings increase, for a radius of 0, and for an arc between equal grades.
    bool solve(Kind kind, const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius);

    Kind kind() const { return m_kind; }
    double radius() const { return m_radius; }
    const CPoint2& corner() const { return m_corner; }
    const CPoint2& start() const { return m_start; }
    const CPoint2& end() const { return m_end; }
    /// Along the curve.
    double length() const { return m_length; }
    /// True for a sag, false for a crest.
    bool isConcave() const { return m_sense > 0.0; }

    /// These fail, with zeros, when not solved; `centre` also for a parabola.
    bool tangentPoints(CPoint2& first, CPoint2& second) const;
    bool centre(CPoint2& result) const;

    /// These fail more than 0.1 mm outside the tangent points. The slope is a ratio, and 0 on failure.
    bool heightAt(double stationing, double& height) const;
    bool slopeAt(double stationing, double& slope) const;
    bool lengthBetween(double from, double to, double& length) const;

    /// The length along the curve from its start, and the reverse. Both keep to the curve.
    double lengthTo(double stationing) const;
    double stationingAtLength(double length) const;

private:
    bool covers(double stationing) const;
    double gradeAt(double stationing) const;

    Kind m_kind = Kind::NotSolved;
    double m_firstStationing = 0.0;
    double m_lastStationing = 0.0;
    double m_radius = 0.0;
    double m_sense = -1.0;
    double m_startGrade = 0.0;
    double m_length = 0.0;
    CPoint2 m_corner;
    CPoint2 m_start;
    CPoint2 m_end;
    CPoint2 m_centre;
};

// Each of these solves the rounding and answers one question about it.

bool solveArcRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius, CPoint2& start,
                      CPoint2& end, double& length, CPoint2& centre);
bool solveParabolaRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                           CPoint2& start, CPoint2& end, double& length);

bool evaluateArcRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                         double stationing, double& height, CSlopeAngle& slope);
bool evaluateParabolaRounding(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                              double stationing, double& height, CSlopeAngle& slope);

bool arcRoundingLength(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius, double from,
                       double to, double& length);
bool parabolaRoundingLength(const CPoint2& before, const CPoint2& corner, const CPoint2& after, double radius,
                            double from, double to, double& length);

} // namespace QDX
