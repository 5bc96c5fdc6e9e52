/*
 * Lays out a plane curve and finds the feet of points on it. The constructor stores the start and
 * the curvatures, then derives middle and end through at(), which works in closed form for
 * straights and arcs and by numerical integration for clothoids. project() gathers feet through
 * forEachFoot, which solves a straight or an arc directly and passes each stretch of a clothoid
 * through footBetween to refineFoot, and then weighs them against the ends.
 */
#include "calculations/kernel/Curve.h"

#include <algorithm>
#include <array>

namespace QDX
{
namespace
{

struct GaussNode
{
    double position;
    double weight;
};

/// Half of the 8-point Gauss-Legendre rule on [-1, 1]; the other half is its mirror image.
constexpr std::array<GaussNode, 4> kGaussNodes{{{0.1834346424956498049, 0.3626837833783619830},
                                                {0.5255324099163289858, 0.3137066458778872873},
                                                {0.7966664774136267396, 0.2223810344533744705},
                                                {0.9602898564975362317, 0.1012285362903762592}}};

/// Over this much turn, in radians, the rule is exact to rounding and a point near the curve has one foot at most.
constexpr double kTurnPerStretch = 0.5;
constexpr int kMostStretches = 512;

/// A Newton step shorter than this leaves an error of nanometres, and is taken along the tangent.
constexpr double kLastStep = 0.001;
constexpr int kMostSteps = 100;

int stretchesFor(double turn)
{
    const double stretches = std::ceil(turn / kTurnPerStretch);
    // Comparing as a double first keeps a huge or NaN count out of the integer conversion; both
    // give kMostStretches. A turn of 1.2 gives 3 stretches, and no turn gives 1.
    return stretches < kMostStretches ? std::max(1, static_cast<int>(stretches)) : kMostStretches;
}

/// `components` holds what goes to the right of `forward`, and what goes along it.
CPoint2 inFrameOf(const CPoint2& forward, const CPoint2& components)
{
    return forward.rightNormal() * components.x + forward * components.y;
}

CPoint2 turnedClockwise(const CPoint2& vector, double angle)
{
    return inFrameOf(vector, CPoint2::towards(angle));
}

CPoint2 directionOf(const CPoint2& chord)
{
    return chord.squaredLength() == 0.0 ? CPoint2(0.0, 1.0) : chord.unitVector();
}

} // namespace

CCurve::CCurve(const CPoint2& start, const CPoint2& tangent, double length, double startCurvature, double endCurvature)
    : m_start{0.0, start, tangent},
      m_startCurvature(startCurvature),
      m_curvatureRate(length > 0.0 ? (endCurvature - startCurvature) / length : 0.0)
{
    m_middle = at(length / 2.0);
    m_end = at(length);
    if (isClothoid())
        m_stretches = stretchesFor(largestTurn(length));
}

CCurve CCurve::straight(const CPoint2& start, const CPoint2& end)
{
    const CPoint2 chord = end - start;
    CCurve curve(start, directionOf(chord), chord.length(), 0.0, 0.0);
    // Start plus direction times length may miss the end by rounding, so the given point is stored
    // instead.
    curve.m_end.point = end;
    return curve;
}

CCurve CCurve::shortArc(const CPoint2& start, const CPoint2& end, double radius)
{
    const CPoint2 chord = end - start;
    const double halfChord = chord.length() / 2.0;
    if (radius == 0.0 || halfChord == 0.0)
        return straight(start, end);

    // Widening to half the chord keeps the asin argument within 1. A chord of 6 with radius 5 has
    // a half sweep of 0.6435 and a length of 6.435; radius 2 is widened to 3. A negative radius
    // makes the half sweep negative too, so the length stays positive.
    const double usedRadius = std::copysign(std::max(std::abs(radius), halfChord), radius);
    const double halfSweep = std::asin(halfChord / usedRadius);
    const double curvature = 1.0 / usedRadius;
    CCurve curve(start, turnedClockwise(chord.unitVector(), -halfSweep), 2.0 * halfSweep * usedRadius, curvature,
                 curvature);
    curve.m_end.point = end;
    return curve;
}

CCurve CCurve::laidBetween(const CPoint2& start, const CPoint2& end) const
{
    const CPoint2 ownChord = m_end.point - m_start.point;
    const CPoint2 chord = end - start;
    if (ownChord.squaredLength() == 0.0 || chord.squaredLength() == 0.0)
        return straight(start, end);

    const double scale = chord.length() / ownChord.length();
    const CPoint2 ownDirection = ownChord.unitVector();
    // The start tangent is split into its parts to the right of and along the old chord, then
    // rebuilt on the new one. Curvatures shrink as lengths grow, which keeps the turn: at scale 2,
    // 50 m of radius 100 becomes 100 m of radius 200, 0.5 rad both times.
    const CPoint2 tangentToChord(m_start.tangent.dot(ownDirection.rightNormal()), m_start.tangent.dot(ownDirection));
    CCurve curve(start, inFrameOf(chord.unitVector(), tangentToChord), length() * scale, m_startCurvature / scale,
                 curvatureAt(length()) / scale);
    curve.m_end.point = end;
    return curve;
}

CCurve CCurve::endingAt(const CPoint2& end) const
{
    CCurve curve(*this);
    const CPoint2 shift = end - m_end.point;
    curve.m_start.point += shift;
    // footOnArc measures from the middle, so it has to move together with the ends.
    curve.m_middle.point += shift;
    curve.m_end.point = end;
    return curve;
}

double CCurve::largestTurn(double distance) const
{
    // Linear curvature is greatest in size at one of the two ends. The product bounds the turning
    // even where the sign changes: from -0.01 to 0.01 over 100 m the net turn is 0, but this gives
    // 1.
    return std::max(std::abs(m_startCurvature), std::abs(curvatureAt(distance))) * std::abs(distance);
}

bool CCurve::isExactAt(double distance) const
{
    return !isClothoid() || largestTurn(distance) <= kMostStretches * kTurnPerStretch;
}

CCurve::Place CCurve::at(double distance) const
{
    // With linear curvature the value half way is the mean, so this product is the whole turn from
    // the start.
    const double turn = curvatureAt(distance / 2.0) * distance;
    if (isClothoid())
        return {distance, m_start.point + clothoidChord(distance), turnedClockwise(m_start.tangent, turn)};
    if (turn == 0.0)
        return {distance, m_start.point + m_start.tangent * distance, m_start.tangent};

    // The chord of an arc points half way between its two tangents.
    const CPoint2 halfTurn = CPoint2::towards(turn / 2.0);
    const CPoint2 chordDirection = inFrameOf(m_start.tangent, halfTurn);
    // halfTurn.x is the sine of half the turn: curvature 0.01 over 50 m turns 0.5, and the chord
    // is 2 * sin(0.25) / 0.01 = 49.48 m.
    return {distance, m_start.point + chordDirection * (2.0 * halfTurn.x / m_startCurvature),
            inFrameOf(chordDirection, halfTurn)};
}

// The chord is the integral of the unit tangent.
CPoint2 CCurve::clothoidChord(double distance) const
{
    const auto tangentAt = [this](double along) { return CPoint2::towards(curvatureAt(along / 2.0) * along); };
    const int stretches = stretchesFor(largestTurn(distance));
    const double halfWidth = distance / stretches / 2.0;

    CPoint2 sum;
    for (int stretch = 0; stretch < stretches; ++stretch)
    {
        const double centre = (2 * stretch + 1) * halfWidth;
        for (const GaussNode& node : kGaussNodes)
        {
            const double step = node.position * halfWidth;
            sum += (tangentAt(centre - step) + tangentAt(centre + step)) * node.weight;
        }
    }
    return inFrameOf(m_start.tangent, sum * halfWidth);
}

// Measured from the middle, the angle at the centre has its jump as far from the arc as it can be.
std::optional<CCurve::Place> CCurve::footOnArc(const CPoint2& point) const
{
    const double curvature = m_startCurvature;
    double fromMiddle = m_middle.along(point);
    // The angle at the centre times the radius is the arc length from the middle: with curvature
    // 0.01, a point 50 ahead and 50 to the right gives atan2(0.5, 0.5) / 0.01 = 78.5.
    if (curvature != 0.0)
        fromMiddle = std::atan2(curvature * fromMiddle, 1.0 - curvature * m_middle.across(point)) / curvature;

    if (std::abs(fromMiddle) <= m_middle.distance)
        return at(m_middle.distance + fromMiddle);
    return std::nullopt;
}

std::optional<CCurve::Place> CCurve::footBetween(const CPoint2& point, const Place& from, const Place& to) const
{
    const double ahead = from.along(point);
    const double behind = -to.along(point);
    // The point must lie ahead of one place and behind the other; the last test also drops NaN and
    // a point level with both.
    if (ahead < 0.0 || behind < 0.0 || !(ahead + behind > 0.0))
        return std::nullopt;
    const double guess = std::lerp(from.distance, to.distance, ahead / (ahead + behind));
    return refineFoot(point, guess, from.distance, to.distance);
}

CCurve::Place CCurve::refineFoot(const CPoint2& point, double guess, double lower, double upper) const
{
    Place place = at(std::clamp(guess, lower, upper));
    for (int steps = 0; steps < kMostSteps; ++steps)
    {
        const double ahead = place.along(point);
        (ahead > 0.0 ? lower : upper) = place.distance;

        // Inside a bend the foot moves faster than the point.
        const double curvature = curvatureAt(place.distance);
        // This is Newton's step on along(): with curvature 0.01 and the point 50 to the right,
        // being 1 m ahead moves the foot 2 m.
        const double next = place.distance + ahead / (1.0 - curvature * place.across(point));
        if (std::abs(next - place.distance) < kLastStep)
        {
            const double step = std::clamp(next, lower, upper) - place.distance;
            return {place.distance + step, place.point + place.tangent * step,
                    place.tangent + place.tangent.rightNormal() * (curvature * step)};
        }
        // A step that leaves the bracket, or is NaN, is replaced by halving the bracket.
        place = at(next > lower && next < upper ? next : (lower + upper) / 2.0);
    }
    return place;
}

Projection CCurve::project(const CPoint2& point, Place& nearest) const
{
    double least = std::numeric_limits<double>::infinity();
    const auto consider = [&](const Place& place)
    {
        const double squaredDistance = (point - place.point).squaredLength();
        if (squaredDistance < least)
        {
            least = squaredDistance;
            nearest = place;
        }
    };

    forEachFoot(point, consider);
    const bool hasFoot = std::isfinite(least);
    // Once a foot is known, an end can be nearer only if the point lies outward of that end;
    // without a foot both ends are weighed.
    if (!hasFoot || m_start.along(point) < 0.0)
        consider(m_start);
    if (!hasFoot || m_end.along(point) > 0.0)
        consider(m_end);
    if (!std::isfinite(least))
        return Projection::Failed;

    // A point 0.3 mm behind the start is OnElement for an arc but BeforeStart for a straight.
    const double tolerance = m_startCurvature == 0.0 && !isClothoid() ? 0.0 : kEndTolerance;
    if (nearest.distance == 0.0 && m_start.along(point) < -tolerance)
        return Projection::BeforeStart;
    if (nearest.distance == length() && m_end.along(point) > tolerance)
        return Projection::BeyondEnd;
    return Projection::OnElement;
}

} // namespace QDX
