#pragma once

#include "calculations/Export.h"
#include "calculations/profile/IProfileCalculator.h"

#include <memory>
#include <vector>

namespace QDX::Calculations
{

class ThProfileCalculatorImpl;
class ThProfileDefinition;

/// Answers where points of the cross-section lie on a theoretical profile.
///
/// Derolment is the developed length along the profile from the crown above its centroid: positive clockwise (to the
/// right across the crown) and within half the circumference either way. Distances and radial offsets are positive
/// outwards. Neither depends on which way round, or from which vertex, the profile was drawn.
///
/// Nothing throws: a profile that is empty or not finite gives zeros and empty lists.
class QDX_CALCULATIONS_EXPORT ThProfileCalculator : public IProfileCalculator
{
public:
    /// The profile must not change afterwards. A null pointer counts as an empty profile.
    explicit ThProfileCalculator(const std::shared_ptr<const ThProfileDefinition>& profile);
    ~ThProfileCalculator() override;
    ThProfileCalculator(const ThProfileCalculator&) = delete;
    ThProfileCalculator& operator=(const ThProfileCalculator&) = delete;

    ProfilePointResult calculateProfilePoint(const Point2D& point) const override;
    std::vector<ProfilePointResult> calculateProfilePoints(const std::vector<Point2D>& points) const override;

    /// A derolment beyond half the circumference carries on round the profile. (0, 0) on failure.
    Point2D calcPointOnProfileAtDerolment(double derolment) const;

    /// The unit normal at the point's foot point; within 1 mm of a vertex, the bisector. (0, 0) on failure.
    Point2D outwardNormalAt(const Point2D& point) const;

    /// Moves the point itself, not its foot point, along the outward normal at its foot point. (0, 0) on failure.
    Point2D applyRadialOffset(const Point2D& point, double offset) const;

    /// From the point's foot point along the normal to the nearest other side. The largest double when there is none.
    double diameterAtProfilePoint(const Point2D& point) const;

    /// Points clockwise from the profile's first point, not from the crown. Empty unless the interval is positive.
    std::vector<Point2D> pointsOnProfileByInterval(double interval, bool withVertices) const;

    /// Evenly spaced points clockwise from the profile's first point. `intervalOut` may be null.
    std::vector<Point2D> pointsOnProfileByFixedNumber(unsigned count, double* intervalOut) const;

    /// The start of every segment, clockwise from the profile's first point.
    std::vector<Point2D> vertexPoints() const;

    /// The crossings with the horizontal y = up, in the order drawn. Both segments at a vertex report it.
    std::vector<Point2D> profilePointsAtGivenUpOffset(double up) const;

    /// The crossings with the vertical x = right, in the order drawn. Both segments at a vertex report it.
    std::vector<Point2D> profilePointsAtGivenRightOffset(double right) const;

private:
    std::unique_ptr<ThProfileCalculatorImpl> m_impl;
};

} // namespace QDX::Calculations
