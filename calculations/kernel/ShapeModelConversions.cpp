#include "calculations/kernel/Section.h"
#include "calculations/kernel/ShapeModel.h"

#include <algorithm>

namespace QDX
{
namespace
{

using VerticalMode = CProjectionOptions::VerticalMode;
using TransverseSlopeMode = CProjectionOptions::TransverseSlopeMode;

/// A point this near a section lies in it. Metres.
constexpr double kInSection = 1e-7;
constexpr int kMostSteps = 100;

/// Towards the centre of a bend all sections meet; a step must not be magnified without limit there.
constexpr double kLeastSectionSpacing = 0.1;

CPoint2 turned(CPoint2 offsets, double angle)
{
    if (std::abs(angle) > kNegligible)
        offsets.rotate(angle);
    return offsets;
}

/// What a plumb height difference counts for as a vertical offset.
double plumbFactor(const CSlopeAngle& gradient, const CProjectionOptions& options)
{
    return options.verticalMode == VerticalMode::Plumb ? 1.0 : std::cos(gradient.radians());
}

struct Section
{
    CAlignmentPoint origin;
    CAlignmentPoint tangentEnd;

    double stationing() const { return origin.curve.stationing; }
    CPoint3 tangent() const { return tangentEnd.position() - origin.position(); }

    /// How far the point lies ahead of this section.
    double ahead(const CPoint3& point) const { return (point - origin.position()).dot(tangent()) / tangent().length(); }

    /// The change of stationing that brings the section to the point, were the gradient straight.
    double stepTowards(const CPoint3& point) const
    {
        const CPoint3 direction = tangent() * (1.0 / tangent().length());
        const double cosine = direction.plan().length();
        const double across = (point.plan() - origin.curve.point).dot(direction.plan().rightNormal());
        const double spacing = 1.0 - curvatureOf(origin.curve.radius) * across * cosine;
        return ahead(point) * cosine / std::max(spacing, kLeastSectionSpacing);
    }
};

/// Outside a kink no section of either side holds the point, but one of those that fan out between the two does.
Section sectionInFan(const Section& before, const Section& after, const CPoint3& point)
{
    const double share = before.ahead(point) / (before.ahead(point) - after.ahead(point));
    const CPoint3 tangent = before.tangent() * (1.0 - share) +
                            after.tangent() * (share * before.tangent().length() / after.tangent().length());
    const CPoint3 tangentEnd = before.origin.position() + tangent;

    Section section = before;
    section.tangentEnd.curve.point = tangentEnd.plan();
    section.tangentEnd.height = tangentEnd.z;
    return section;
}

/// Steps along the axis, and halves the stretch instead once it has passed the point and the steps fail to shrink.
std::optional<Section> sectionThrough(const CShapeModel& model, const CPoint3& point, double guess)
{
    double first = 0.0;
    double last = 0.0;
    model.commonRange(first, last);
    if (first > last)
        return std::nullopt;

    std::optional<Section> before;
    std::optional<Section> after;
    double stationing = std::clamp(guess, first, last);
    double lastStep = last - first;
    for (int steps = 0; steps < kMostSteps; ++steps)
    {
        Section section;
        if (!model.alignmentPointAt(stationing, section.origin, section.tangentEnd))
            return std::nullopt;
        const double ahead = section.ahead(point);
        if (std::abs(ahead) <= kInSection)
            return section;
        (ahead > 0.0 ? before : after) = section;

        double next = std::clamp(stationing + section.stepTowards(point), first, last);
        if (before && after)
        {
            if (after->stationing() - before->stationing() <= kInSection)
                return sectionInFan(*before, *after, point);
            if (next <= before->stationing() || next >= after->stationing() ||
                std::abs(next - stationing) > lastStep / 2.0)
                next = (before->stationing() + after->stationing()) / 2.0;
        }
        else if (next == stationing)
        {
            return std::abs(ahead) <= kEndTolerance ? std::optional(section) : std::nullopt;
        }
        lastStep = std::abs(next - stationing);
        stationing = next;
    }
    return std::nullopt;
}

} // namespace

CSlopeAngle CShapeModel::transverseSlopeFor(double stationing, const CProjectionOptions& options) const
{
    CSlopeAngle slope;
    if (options.transverseSlopeMode == TransverseSlopeMode::OfAlignment)
        transverseSlopeAt(stationing, slope);
    else if (options.transverseSlopeMode == TransverseSlopeMode::Given)
        slope = CSlopeValue(options.value);
    return slope;
}

bool CShapeModel::toAxisVertical(const CPoint3& point, CProjectionResult& record,
                                 const CProjectionOptions& options) const
{
    record.reset();
    const std::optional<PlanFoot> foot = nearestFoot(point.plan(), point.z);
    if (!foot || foot->isPastEnd)
        return false;

    CAlignmentPoint& result = record.point;
    result.curve = foot->curve;
    result.planFound = true;

    // The ends of the gradient are ends of the axis too, with the same tolerance.
    const double stationing = nearestOnGradient(foot->curve.stationing);
    double height = 0.0;
    if (std::abs(stationing - foot->curve.stationing) > kEndTolerance ||
        !heightAt(stationing, height, result.longitudinalSlope))
        return false;
    result.curve.stationing = stationing;
    result.height = height;
    result.heightFound = true;

    result.transverseSlope = transverseSlopeFor(stationing, options);
    const CPoint2 offsets(foot->offset, (point.z - height) * plumbFactor(result.longitudinalSlope, options));
    result.curve.point = turned(offsets, result.transverseSlope.radians());
    return result.curve.point.isFinite();
}

bool CShapeModel::fromAxisVertical(CProjectionResult& record, CPoint3& point, const CProjectionOptions& options) const
{
    CAlignmentPoint& used = record.point;
    CCurvePoint inPlan;
    double height = 0.0;
    if (!heightAt(record.stationing(), height, used.longitudinalSlope) || !planPointAt(record.stationing(), inPlan))
        return false;
    used.curve.direction = inPlan.direction;
    used.curve.radius = inPlan.radius;
    used.transverseSlope = transverseSlopeFor(record.stationing(), options);

    const CPoint2 offsets = turned(used.curve.point, -used.transverseSlope.radians());
    point = {inPlan.point + CPoint2::towards(inPlan.direction).rightNormal() * offsets.x,
             height + offsets.y / plumbFactor(used.longitudinalSlope, options)};
    return point.isFinite();
}

// A tilted section reaches past the end of the gradient by the grade times the height, and inside a bend by more. A
// foot further out than that would only lead the search to some far part of the axis.
bool CShapeModel::mayReachGradient(double stationing, double height) const
{
    constexpr double kAllowanceForBends = 2.0;
    const double onGradient = nearestOnGradient(stationing);
    double axisHeight = 0.0;
    double grade = 0.0;
    return gradeAt(onGradient, axisHeight, grade) &&
           std::abs(stationing - onGradient) <=
               kAllowanceForBends * std::abs(grade * (height - axisHeight)) + kEndTolerance;
}

bool CShapeModel::toAxisPerpendicular(const CPoint3& point, CProjectionResult& record,
                                      const CProjectionOptions& options) const
{
    record.reset();

    // On a steep axis a point that is past an end in plan can still lie in one of its sections.
    const std::optional<PlanFoot> foot = nearestFoot(point.plan(), point.z);
    if (!foot)
        return false;
    record.point.planFound = true;
    if (!mayReachGradient(foot->curve.stationing, point.z))
        return false;

    const std::optional<Section> section = sectionThrough(*this, point, foot->curve.stationing);
    if (!section)
        return false;

    CAlignmentPoint& result = record.point;
    CPoint2 offsets;
    result = projectIntoSection(section->origin, section->tangentEnd, point, offsets);
    result.curve.stationing = section->stationing();
    result.transverseSlope = transverseSlopeFor(section->stationing(), options);
    result.curve.point = turned(offsets, result.transverseSlope.radians());
    result.planFound = true;
    result.heightFound = true;
    return result.curve.point.isFinite();
}

bool CShapeModel::fromAxisPerpendicular(const CProjectionResult& record, CPoint3& point,
                                        const CProjectionOptions& options) const
{
    Section section;
    if (!alignmentPointAt(record.stationing(), section.origin, section.tangentEnd))
        return false;
    const CPoint2 offsets =
        turned(record.point.curve.point, -transverseSlopeFor(record.stationing(), options).radians());
    point = pointInSection(section.origin, section.tangentEnd, record.stationing(), offsets).position();
    return point.isFinite();
}

} // namespace QDX
