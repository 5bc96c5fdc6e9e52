/*
 * Finds where points lie on a theoretical profile, and which points lie at given positions along
 * it. The public methods pass their work to ThProfileCalculatorImpl, which asks the chain of
 * segments and translates between the chain's derolment, the raw clockwise one and the reported
 * one. A point is projected on the chain, mirrored if the profile was drawn anticlockwise, and
 * shifted by the crown; the way back undoes these steps in reverse. The crown is found once,
 * during construction, and nothing changes afterwards.
 */
#include "calculations/profile/ThProfileCalculator.h"

#include "calculations/profile/KernelPoint.h"
#include "calculations/profile/ThProfileDefinition.h"
#include "calculations/profile/ThProfileDefinitionImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>

namespace QDX::Calculations
{
namespace
{

/// Sampling treats a derolment below this as the profile's first point, whichever way the profile was drawn.
constexpr double kFirstPointTolerance = 0.0001;
/// A crossing this near to the foot point is the foot point, not the other side.
constexpr double kSameSideDistance = 0.001;
// Keeps the sample count well within an unsigned, to which it is cast.
constexpr double kMaxSamples = 1e7;

// Swapping in an empty profile here means that the rest of the class can use its definition
// without a null test.
std::shared_ptr<const ThProfileDefinition> usableOrEmpty(const std::shared_ptr<const ThProfileDefinition>& profile)
{
    return profile && std::isfinite(profile->getCircumference()) ? profile : std::make_shared<ThProfileDefinition>();
}

} // namespace

/// Knows three derolments. The chain's runs from the first point the way the profile was drawn, the raw one runs
/// clockwise, and the reported one runs clockwise from the crown.
class ThProfileCalculatorImpl
{
public:
    // The crown comes last because findCrown already uses the chain and the circumference.
    explicit ThProfileCalculatorImpl(const std::shared_ptr<const ThProfileDefinition>& profile)
        : m_definition(usableOrEmpty(profile)),
          m_chain(m_definition->m_impl->chain()),
          m_circumference(m_definition->getCircumference()),
          m_crownDerolment(findCrown())
    {
    }

    const ThProfileDefinition& definition() const { return *m_definition; }
    const CShapeChain& chain() const { return m_chain; }
    double circumference() const { return m_circumference; }

    ProfilePointResult locate(const Point2D& point) const
    {
        ProfilePointResult result;
        if (const auto raw = project(point))
        {
            result = *raw;
            // With a circumference of 20 and the crown at raw 18, raw 3 gives -15, which is below
            // -10 and so becomes 5.
            result.derolment = wrapped(raw->derolment - m_crownDerolment, -m_circumference / 2.0);
        }
        return result;
    }

    Point2D pointAt(double reportedDerolment) const
    {
        // The reverse of locate: a reported 5 with the crown at 18 gives 23, which wraps to raw 3
        // on a circumference of 20.
        return pointOnChain(mirroredIfAnticlockwise(wrapped(reportedDerolment + m_crownDerolment, 0.0)));
    }

    std::vector<Point2D> sample(unsigned count, double interval, bool withVertices) const
    {
        if (m_definition->getNumSegments() == 0)
            return {};

        // The set puts samples and vertices in clockwise order and merges those with exactly equal
        // derolments.
        std::set<double> derolments;
        for (unsigned i = 0; i < count; ++i)
            derolments.insert(derolments.end(), i * interval);
        // A vertex has a chain derolment, so it is mirrored to the clockwise one here and back
        // again when its point is looked up.
        for (unsigned i = 0; withVertices && i < m_definition->getNumSegments(); ++i)
            derolments.insert(mirroredAfterFirstPoint(m_chain.at(i)->stationing()));

        std::vector<Point2D> points;
        points.reserve(derolments.size());
        for (const double raw : derolments)
            points.push_back(pointOnChain(mirroredAfterFirstPoint(raw)));
        return points;
    }

    std::vector<Point2D> crossings(const Point2D& through, const Point2D& direction) const
    {
        std::vector<Point2D> points;
        for (const CPoint2& crossing : m_chain.intersectLine(toKernel(through), toKernel(through + direction)))
            points.push_back(fromKernel(crossing));
        return points;
    }

    std::vector<Point2D> crossingsOfVertical(double x) const { return crossings({x, 0.0}, {0.0, 1.0}); }

private:
    /// Takes the chain's derolment to the raw one, and back.
    double mirroredIfAnticlockwise(double derolment) const
    {
        // The mirror is its own inverse, which is why one function serves both ways: on a
        // circumference of 20, 5 becomes 15 and 15 becomes 5.
        return m_chain.isClockwise() ? derolment : m_circumference - derolment;
    }

    double mirroredAfterFirstPoint(double derolment) const
    {
        // Mirroring 0 would give the full circumference, which on an open profile is the other
        // end.
        return derolment < kFirstPointTolerance ? derolment : mirroredIfAnticlockwise(derolment);
    }

    /// Goes once round towards the range that starts at `lowest`. The allowance keeps the two ends of an open profile
    /// from changing places by rounding.
    double wrapped(double derolment, double lowest) const
    {
        if (derolment < lowest - kRoundingAllowance)
            derolment += m_circumference;
        else if (derolment > lowest + m_circumference + kRoundingAllowance)
            derolment -= m_circumference;
        // The clamp removes what the allowance let through: -10.0 less a rounding error becomes
        // -10.0 and does not jump to the other end at 10.0.
        return m_circumference > 0.0 ? std::clamp(derolment, lowest, lowest + m_circumference) : derolment;
    }

    /// The result has the raw derolment.
    std::optional<ProfilePointResult> project(const Point2D& point) const
    {
        CProjectionResult record;
        record.point.curve.point = toKernel(point);
        if (!m_chain.project(record))
            return std::nullopt;
        return ProfilePointResult({record.x(), record.y()}, record.offset,
                                  mirroredIfAnticlockwise(record.stationing()));
    }

    // Takes the chain's own derolment, so callers mirror first. The test for no segments must
    // precede the lookup of the chain's end.
    Point2D pointOnChain(double chainDerolment) const
    {
        const unsigned segments = m_definition->getNumSegments();
        if (segments == 0)
            return {};

        // Where segments meet only to the millimetre, the chain's length differs from the circumference.
        const double end = std::min(m_circumference, m_chain.at(segments)->stationing());
        CProjectionResult record;
        record.point.curve.stationing = std::clamp(chainDerolment, 0.0, end);
        return m_chain.pointAtDerolment(record) ? Point2D(record.x(), record.y()) : Point2D();
    }

    /// The raw derolment of the highest point above the centroid; 0 when there is none.
    double findCrown() const
    {
        if (m_circumference == 0.0)
            return 0.0;

        // The vertical can cross the profile several times, so the greatest y decides. The
        // projection used below gives the raw derolment and so does not need the crown that is
        // being sought.
        const std::vector<Point2D> candidates = crossingsOfVertical(m_chain.centroid().x);
        const auto highest = std::ranges::max_element(candidates, {}, &Point2D::y);
        return highest == candidates.end() ? 0.0 : project(*highest).value_or(ProfilePointResult()).derolment;
    }

    // Members are initialised in this order, and each later one depends on those before it. The
    // shared pointer also keeps alive the chain that the reference points into.
    std::shared_ptr<const ThProfileDefinition> m_definition;
    const CShapeChain& m_chain;
    double m_circumference;
    double m_crownDerolment;
};

ThProfileCalculator::ThProfileCalculator(const std::shared_ptr<const ThProfileDefinition>& profile)
    : m_impl(std::make_unique<ThProfileCalculatorImpl>(profile))
{
}

// Defined here, where the implementation class is complete, as the unique_ptr needs in order to
// delete it.
ThProfileCalculator::~ThProfileCalculator() = default;

ProfilePointResult ThProfileCalculator::calculateProfilePoint(const Point2D& point) const
{
    return m_impl->locate(point);
}

std::vector<ProfilePointResult> ThProfileCalculator::calculateProfilePoints(const std::vector<Point2D>& points) const
{
    std::vector<ProfilePointResult> results;
    results.reserve(points.size());
    // A point that cannot be projected still adds a default result, so results and points match by
    // index.
    for (const Point2D& point : points)
        results.push_back(m_impl->locate(point));
    return results;
}

Point2D ThProfileCalculator::calcPointOnProfileAtDerolment(double derolment) const
{
    return m_impl->pointAt(derolment);
}

Point2D ThProfileCalculator::outwardNormalAt(const Point2D& point) const
{
    CPoint2 moved;
    // Moving the point by a length of 1 and subtracting where it started leaves the unit normal.
    return m_impl->chain().radialOffset(toKernel(point), 1.0, moved) ? fromKernel(moved) - point : Point2D();
}

Point2D ThProfileCalculator::applyRadialOffset(const Point2D& point, double offset) const
{
    CPoint2 moved;
    return m_impl->chain().radialOffset(toKernel(point), offset, moved) ? fromKernel(moved) : Point2D();
}

double ThProfileCalculator::diameterAtProfilePoint(const Point2D& point) const
{
    double diameter = std::numeric_limits<double>::max();
    const Point2D foot = m_impl->locate(point).point;
    for (const Point2D& crossing : m_impl->crossings(point, outwardNormalAt(point)))
    {
        // Measured from the foot point, not from the given point. For a point 0.1 m outside a
        // circle of radius 5, the crossings are 0 and 10 m from the foot; the first is skipped and
        // the answer is 10.
        const double distance = (crossing - foot).length();
        if (distance > kSameSideDistance)
            diameter = std::min(diameter, distance);
    }
    return diameter;
}

std::vector<Point2D> ThProfileCalculator::pointsOnProfileByInterval(double interval, bool withVertices) const
{
    // Rounding lets the last gap differ from the others: a circumference of 20 and an interval of
    // 3 give 7 points, from 0 to 18, with 2 left over. A zero interval divides to infinity or NaN,
    // and the test that follows refuses it.
    const double count = std::round(m_impl->circumference() / interval);
    if (interval > 0.0 && count <= kMaxSamples)
        return m_impl->sample(static_cast<unsigned>(count), interval, withVertices);
    return {};
}

std::vector<Point2D> ThProfileCalculator::pointsOnProfileByFixedNumber(unsigned count, double* intervalOut) const
{
    const double interval = m_impl->circumference() / count;
    if (intervalOut != nullptr)
        *intervalOut = interval;
    // The samples stop one interval short of the full round, so the first point is not repeated: 4
    // on a circumference of 20 lie at 0, 5, 10 and 15.
    return m_impl->sample(count, interval, /*withVertices=*/false);
}

std::vector<Point2D> ThProfileCalculator::vertexPoints() const
{
    const ThProfileDefinition& profile = m_impl->definition();
    std::vector<Point2D> points;
    for (unsigned i = 0; i < profile.getNumSegments(); ++i)
        points.push_back(profile.getSegmentStartAt(i));
    // The first point stays in place and the rest turn round: A, B, C, D becomes A, D, C, B. An
    // empty list has no second position to start from.
    if (!points.empty() && !profile.isDefinedClockwise())
        std::reverse(points.begin() + 1, points.end());
    return points;
}

std::vector<Point2D> ThProfileCalculator::profilePointsAtGivenUpOffset(double up) const
{
    return m_impl->crossings({0.0, up}, {1.0, 0.0});
}

std::vector<Point2D> ThProfileCalculator::profilePointsAtGivenRightOffset(double right) const
{
    return m_impl->crossingsOfVertical(right);
}

} // namespace QDX::Calculations
