#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/FittingResult.h"
#include "calculations/geometry/Polygon.h"
#include "calculations/geometry/Polyline.h"
#include "calculations/profile/GeologicalOverProfileMethod.h"
#include "calculations/profile/IProfileCalculator.h"

#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace QDX::Calculations
{

class MeasuredProfile;
class MeasuredProfileCalculatorImpl;
class ThProfileDefinition;

/// Compares a measured profile (the comparison) with a reference: the design, or an earlier measurement.
///
/// Areas are square metres on a grid of 0.1 mm. Over-profile (overbreak) is measured area outside the reference;
/// under-profile is reference area not yet excavated. Every query reads both profiles afresh. A profile with a point
/// that is not finite, or absurdly far away, gives areas of 0 and no regions.
class QDX_CALCULATIONS_EXPORT MeasuredProfileCalculator : public IProfileCalculator
{
public:
    /// What the nearest-crossing queries return when their line misses the comparison profile.
    static constexpr Point2D kNoCrossing{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};

    /// Neither profile may be null.
    MeasuredProfileCalculator(const std::shared_ptr<const MeasuredProfile>& reference,
                              const std::shared_ptr<const MeasuredProfile>& comparison);
    MeasuredProfileCalculator(const std::shared_ptr<const ThProfileDefinition>& reference,
                              const std::shared_ptr<const MeasuredProfile>& comparison);
    ~MeasuredProfileCalculator() override;
    MeasuredProfileCalculator(const MeasuredProfileCalculator&) = delete;
    MeasuredProfileCalculator& operator=(const MeasuredProfileCalculator&) = delete;

    /// Locates points on the reference, whatever the filters.
    ProfilePointResult calculateProfilePoint(const Point2D& point) const override;
    std::vector<ProfilePointResult> calculateProfilePoints(const std::vector<Point2D>& points) const override;

    /// Each of these four replaces its own earlier value.
    void setFilterExcludeAbove(double y);
    void setFilterExcludeBelow(double y);
    void setFilterExcludeLeftOf(double x);
    void setFilterExcludeRightOf(double x);

    /// Also excludes the smaller wedge between two directions, in radians clockwise from straight up. Half a turn
    /// runs from the first to the second.
    void setFilterExcludeBetweenAngles(double fromAngle, double toAngle, const Point2D& centre);
    void resetAllFilters();

    /// True in an excluded part and on its border.
    bool isInFilteredArea(const Point2D& point) const;

    /// Areas, regions, lengths and lines leave out what is filtered. Regions under 1 cm^2 are not listed.
    double comparisonArea() const;
    double referenceArea() const;
    double overProfileArea() const;
    double underProfileArea() const;
    std::vector<Polygon> overProfileAreaPathes() const;
    std::vector<Polygon> underProfileAreaPathes() const;
    double comparisonCircumference() const;
    double referenceCircumference() const;
    std::vector<Polyline> comparisonCircumferenceLines(bool clean) const;
    std::vector<Polyline> referenceCircumferenceLines(bool clean) const;

    /// Geological overbreak is all that lies more than d1 metres outside the reference, and beside it the band from
    /// the reference, or from d2 metres outside it, to that line.
    double geologicalOverProfileArea(GeologicalOverProfileMethod::Method method, double d1, double d2) const;
    std::vector<Polygon> geologicalOverProfileAreaPathes(GeologicalOverProfileMethod::Method method, double d1,
                                                         double d2) const;
    /// The geological regions, and the rest of the overbreak.
    std::pair<std::vector<Polygon>, std::vector<Polygon>>
    overProfileDividedByGeologicalAreaPathes(GeologicalOverProfileMethod::Method method, double d1, double d2) const;

    /// The nearest point of the comparison profile, whatever the filters, on the horizontal, the vertical or the
    /// reference's normal through the point; else kNoCrossing.
    Point2D horizontalDistanceToComparisonProfile(Point2D point) const;
    Point2D verticalDistanceToComparisonProfile(Point2D point) const;
    Point2D radialDistanceToComparisonProfile(Point2D point) const;

    /// Crossings with the polygon of the unfiltered vertices, so that an arc counts as its chord. None with fewer than
    /// three vertices.
    std::vector<Point2D> intersectionsAtGivenUpOffsetOfComparisonProfile(double y) const;
    std::vector<Point2D> intersectionsAtGivenRightOffsetOfComparisonProfile(double x) const;
    std::vector<Point2D> intersectionsAtGivenUpOffsetOfReferenceProfile(double y) const;
    std::vector<Point2D> intersectionsAtGivenRightOffsetOfReferenceProfile(double x) const;

    /// Fits the unfiltered measured points. Fewer than three give only their mean as the centre; with more, an unknown
    /// method throws std::runtime_error.
    FittingResult leastSquarePointOfComparisonProfile(FittingMethod::Method method) const;

private:
    std::unique_ptr<MeasuredProfileCalculatorImpl> m_impl;
};

} // namespace QDX::Calculations
