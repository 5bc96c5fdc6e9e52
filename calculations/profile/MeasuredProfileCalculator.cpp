/*
 * Compares two profiles by turning both into closed paths, subtracting one from the other and
 * passing the result through one shared filter. The public queries pick a profile and leave the
 * work to the implementation class, which builds the paths anew each time, so a filter has to be
 * set before the query it should affect. Locating points and finding the nearest crossing bypass
 * the filter and read the segments directly. The level and upright sections and the fit start from
 * the segment start points that the filter leaves.
 */
#include "calculations/profile/MeasuredProfileCalculator.h"

#include "calculations/kernel/Intersections.h"
#include "calculations/profile/FittingHelper.h"
#include "calculations/profile/GeologicalOverProfile.h"
#include "calculations/profile/KernelPoint.h"
#include "calculations/profile/MeasuredProfile.h"
#include "calculations/profile/PathHelper.h"
#include "calculations/profile/ProfileFilter.h"
#include "calculations/profile/ThProfileCalculator.h"
#include "calculations/profile/ThProfileDefinition.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace QDX::Calculations
{
namespace
{

using Profile = IProfileSegmentProvider;

// In square metres, so a region of 1 cm by 1 cm is the limit. It applies to the listed regions
// only; the area totals still count smaller ones, so a total can exceed the sum of the listed
// regions.
constexpr double kMinListedArea = 0.0001;
constexpr std::size_t kMinPolygonVertices = 3;
constexpr int kEllipseIterations = 10;
constexpr Point2D kRight(1.0, 0.0);
constexpr Point2D kUp(0.0, 1.0);

// Takes the first segment's start, then only the end and radius of each segment, so the chain is
// taken as connected and later starts are not read. A measured square gives its points 0, 1, 2, 3
// and 0 again. A profile without segments gives an empty path.
Path profilePath(const Profile& profile, bool clean = true)
{
    Path path;
    for (unsigned i = 0; i < profile.getNumSegments(); ++i)
    {
        if (i == 0)
            path.addSegment({profile.getSegmentStartAt(i).x, profile.getSegmentStartAt(i).y});
        const Point2D end = profile.getSegmentEndAt(i);
        path.addSegment({end.x, end.y, profile.getSegmentRadiusAt(i)});
    }
    // Closing also gives both profiles the same direction of travel, so the order in which the
    // points were surveyed does not matter to the clipping.
    path.close(clean);
    return path;
}

// Copies the segments into a definition, so that a measured reference goes through the same
// calculator as a designed one. The copy is made on each call and therefore follows the profile's
// present points.
std::shared_ptr<const ThProfileDefinition> asThProfileDefinition(const Profile& profile)
{
    auto definition = std::make_shared<ThProfileDefinition>();
    for (unsigned i = 0; i < profile.getNumSegments(); ++i)
    {
        const Point2D start = profile.getSegmentStartAt(i);
        const Point2D end = profile.getSegmentEndAt(i);
        definition->addSegmentArc(start.x, start.y, end.x, end.y, profile.getSegmentRadiusAt(i));
    }
    return definition;
}

std::vector<Polygon> listed(const Pathes& regions)
{
    return PathHelper::profileAreasFromPathes(regions, kMinListedArea);
}

// An endless line through a point. The direction must not be zero, but its length does not matter,
// as it only serves to make a second point on the line.
struct Line
{
    std::optional<Point2D> crossing(const Point2D& start, const Point2D& end) const
    {
        CPoint2 found;
        const Intersection kind = intersectLineWithSegment(toKernel(through), toKernel(through + direction),
                                                           toKernel(start), toKernel(end), found);
        // Only a single common point counts. Any other outcome gives nullopt, so `found` is not
        // read when it may hold no crossing.
        return kind == Intersection::OnePoint ? std::optional(fromKernel(found)) : std::nullopt;
    }

    Point2D through;
    Point2D direction;
};

// Searches both ways along the line and keeps the crossing closest to its point. The start value
// lies about 3.4e38 away, so any real crossing beats it. The comparison is strict: of two equally
// distant crossings, the one on the earlier segment stays.
Point2D nearestCrossing(const Profile& profile, const Line& line)
{
    Point2D nearest = MeasuredProfileCalculator::kNoCrossing;
    for (unsigned i = 0; i < profile.getNumSegments(); ++i)
    {
        // The radius is not read, so an arc would count as its chord. The callers pass the
        // comparison profile, which is a MeasuredProfile and has straights only.
        const auto crossing = line.crossing(profile.getSegmentStartAt(i), profile.getSegmentEndAt(i));
        if (crossing && (*crossing - line.through).length() < (nearest - line.through).length())
            nearest = *crossing;
    }
    return nearest;
}

// The two ellipse methods share one routine and differ in its last argument, 1 or 10. The inlier
// flags stay local and do not reach the caller. A value that matches no case leaves the switch and
// throws.
FittingResult fit(const std::vector<Point2D>& points, FittingMethod::Method method)
{
    std::vector<bool> inliers;
    switch (method)
    {
    case FittingMethod::CircleQdxLegacy:
        return FittingHelper::circleFitQdxLegacy(points);
    case FittingMethod::CircleKasa:
        return FittingHelper::circleFitKasa(points);
    case FittingMethod::CircleLandau:
        return FittingHelper::circleFitLandau(points);
    case FittingMethod::EllipseFitzgibbon:
        return FittingHelper::ellipseFitFitzgibbon(points, inliers, 1);
    case FittingMethod::EllipseFitzgibbonIterated:
        return FittingHelper::ellipseFitFitzgibbon(points, inliers, kEllipseIterations);
    }
    throw std::runtime_error("Fitting method not implemented");
}

} // namespace

/// The two profiles and the filters, with the queries that treat either profile alike.
class MeasuredProfileCalculatorImpl
{
public:
    MeasuredProfileCalculatorImpl(std::shared_ptr<const Profile> reference, std::shared_ptr<const Profile> comparison)
        : m_reference(std::move(reference)), m_comparison(std::move(comparison))
    {
    }

    const Profile& reference() const { return *m_reference; }
    const Profile& comparison() const { return *m_comparison; }
    ProfileFilter& filter() { return m_filter; }

    double areaOf(const Profile& profile) const { return m_filter.remainderOf(Pathes(profilePath(profile))).area(); }

    // The order of the arguments gives the meaning: measured less reference is overbreak,
    // reference less measured is what still stands. A measured 11 m by 10 m rectangle that covers
    // a 10 m by 10 m reference gives 10 square metres over and 0 under.
    Pathes overProfilePathes() const { return regionsOutside(comparison(), reference()); }
    Pathes underProfilePathes() const { return regionsOutside(reference(), comparison()); }

    // Works on the whole profiles; callers filter the resulting regions. Filtering the reference
    // first would make its cut edge part of the outline, and the d1 line would then be offset from
    // that edge too.
    GeologicalOverProfile geology(GeologicalOverProfileMethod::Method method, double d1, double d2) const
    {
        return {profilePath(reference()), profilePath(comparison()), method, d1, d2};
    }

    // With a filter the outline is cut as a line and not as an area, so the filter's own border
    // adds no length. `clean` governs both the closing of the path and the cutting.
    Pathes linesOf(const Profile& profile, bool clean) const
    {
        const Pathes outline(profilePath(profile, clean));
        return m_filter.isSet() ? Pathes::linesWithin(outline, m_filter.remainingArea(), clean) : outline;
    }

    // Without a filter the length comes from the profile itself; with one it is summed along the
    // path, where arcs are chords. A filter that removes nothing can therefore still change the
    // length of a designed profile slightly.
    double circumferenceOf(const Profile& profile) const
    {
        const double length =
            m_filter.isSet() ? linesOf(profile, /*clean=*/true).linesLength() : profile.getCircumference();
        // A point that is not finite can make the profile's own sum infinite or NaN; the caller
        // then gets 0.
        return std::isfinite(length) ? length : 0.0;
    }

    // In a closed chain each segment's end is the next one's start, so the starts alone give every
    // vertex once.
    std::vector<Point2D> unfilteredVerticesOf(const Profile& profile) const
    {
        std::vector<Point2D> vertices;
        for (unsigned i = 0; i < profile.getNumSegments(); ++i)
            vertices.push_back(profile.getSegmentStartAt(i));
        return m_filter.remainderOf(std::move(vertices));
    }

    // Joins the remaining vertices in their order. Where the filter took some out, a straight edge
    // bridges the gap, and its crossings count like the others.
    std::vector<Point2D> crossingsOf(const Profile& profile, const Line& line) const
    {
        const std::vector<Point2D> vertices = unfilteredVerticesOf(profile);
        if (vertices.size() < kMinPolygonVertices)
            return {};

        std::vector<Point2D> crossings;
        // Starting from the last vertex makes the closing edge come first, so the result follows
        // the edges and is not sorted by position. For the square (0, 0), (4, 0), (4, 4), (0, 4)
        // and the line y = 1, the edge from (0, 4) to (0, 0) gives (0, 1) before (4, 1) is found.
        Point2D previous = vertices.back();
        for (const Point2D& vertex : vertices)
        {
            if (const auto crossing = line.crossing(previous, vertex))
                crossings.push_back(*crossing);
            previous = vertex;
        }
        return crossings;
    }

private:
    Pathes regionsOutside(const Profile& profile, const Profile& other) const
    {
        return m_filter.remainderOf(Path::without(profilePath(profile), profilePath(other)));
    }

    // Shared with the caller and not copied, so a change to a profile shows in the next query.
    std::shared_ptr<const Profile> m_reference;
    std::shared_ptr<const Profile> m_comparison;
    ProfileFilter m_filter;
};

MeasuredProfileCalculator::MeasuredProfileCalculator(const std::shared_ptr<const MeasuredProfile>& reference,
                                                     const std::shared_ptr<const MeasuredProfile>& comparison)
    : m_impl(std::make_unique<MeasuredProfileCalculatorImpl>(reference, comparison))
{
}

MeasuredProfileCalculator::MeasuredProfileCalculator(const std::shared_ptr<const ThProfileDefinition>& reference,
                                                     const std::shared_ptr<const MeasuredProfile>& comparison)
    : m_impl(std::make_unique<MeasuredProfileCalculatorImpl>(reference, comparison))
{
}

// Defined here because the unique_ptr needs the complete implementation class to delete it, and
// the header only declares that class.
MeasuredProfileCalculator::~MeasuredProfileCalculator() = default;

ProfilePointResult MeasuredProfileCalculator::calculateProfilePoint(const Point2D& point) const
{
    // Taking the front relies on getting one result for each point, even for a point that is not
    // finite.
    return calculateProfilePoints({point}).front();
}

std::vector<ProfilePointResult>
MeasuredProfileCalculator::calculateProfilePoints(const std::vector<Point2D>& points) const
{
    // The reference is converted once for each call, so many points are cheaper to locate in one
    // call than one by one.
    return ThProfileCalculator(asThProfileDefinition(m_impl->reference())).calculateProfilePoints(points);
}

void MeasuredProfileCalculator::setFilterExcludeAbove(double y)
{
    m_impl->filter().above = y;
}

void MeasuredProfileCalculator::setFilterExcludeBelow(double y)
{
    m_impl->filter().below = y;
}

void MeasuredProfileCalculator::setFilterExcludeLeftOf(double x)
{
    m_impl->filter().leftOf = x;
}

void MeasuredProfileCalculator::setFilterExcludeRightOf(double x)
{
    m_impl->filter().rightOf = x;
}

void MeasuredProfileCalculator::setFilterExcludeBetweenAngles(double fromAngle, double toAngle, const Point2D& centre)
{
    // Wedges add up over repeated calls, unlike the four limits, until resetAllFilters removes
    // them together with those limits.
    m_impl->filter().wedges.push_back({fromAngle, toAngle, centre});
}

void MeasuredProfileCalculator::resetAllFilters()
{
    m_impl->filter() = {};
}

bool MeasuredProfileCalculator::isInFilteredArea(const Point2D& point) const
{
    // Uses the same point filter as the sections and the fit, so a point counts as filtered
    // exactly when they would leave it out.
    return m_impl->filter().remainderOf(std::vector{point}).empty();
}

double MeasuredProfileCalculator::comparisonArea() const
{
    return m_impl->areaOf(m_impl->comparison());
}

double MeasuredProfileCalculator::referenceArea() const
{
    return m_impl->areaOf(m_impl->reference());
}

double MeasuredProfileCalculator::overProfileArea() const
{
    return m_impl->overProfilePathes().area();
}

double MeasuredProfileCalculator::underProfileArea() const
{
    return m_impl->underProfilePathes().area();
}

std::vector<Polygon> MeasuredProfileCalculator::overProfileAreaPathes() const
{
    return listed(m_impl->overProfilePathes());
}

std::vector<Polygon> MeasuredProfileCalculator::underProfileAreaPathes() const
{
    return listed(m_impl->underProfilePathes());
}

double MeasuredProfileCalculator::comparisonCircumference() const
{
    return m_impl->circumferenceOf(m_impl->comparison());
}

double MeasuredProfileCalculator::referenceCircumference() const
{
    return m_impl->circumferenceOf(m_impl->reference());
}

std::vector<Polyline> MeasuredProfileCalculator::comparisonCircumferenceLines(bool clean) const
{
    return PathHelper::profileLinesFromPathes(m_impl->linesOf(m_impl->comparison(), clean));
}

std::vector<Polyline> MeasuredProfileCalculator::referenceCircumferenceLines(bool clean) const
{
    return PathHelper::profileLinesFromPathes(m_impl->linesOf(m_impl->reference(), clean));
}

double MeasuredProfileCalculator::geologicalOverProfileArea(GeologicalOverProfileMethod::Method method, double d1,
                                                            double d2) const
{
    return m_impl->filter().remainderOf(m_impl->geology(method, d1, d2).geologicalRegions()).area();
}

std::vector<Polygon>
MeasuredProfileCalculator::geologicalOverProfileAreaPathes(GeologicalOverProfileMethod::Method method, double d1,
                                                           double d2) const
{
    return listed(m_impl->filter().remainderOf(m_impl->geology(method, d1, d2).geologicalRegions()));
}

std::pair<std::vector<Polygon>, std::vector<Polygon>>
MeasuredProfileCalculator::overProfileDividedByGeologicalAreaPathes(GeologicalOverProfileMethod::Method method,
                                                                    double d1, double d2) const
{
    // Both lists come from one division, so they share the same d1 line and band.
    const GeologicalOverProfile geology = m_impl->geology(method, d1, d2);
    const ProfileFilter& filter = m_impl->filter();
    return {listed(filter.remainderOf(geology.geologicalRegions())),
            listed(filter.remainderOf(geology.otherRegions()))};
}

Point2D MeasuredProfileCalculator::horizontalDistanceToComparisonProfile(Point2D point) const
{
    // The line runs to both sides. From (1, 0) with walls at x = -3 and x = 3 the distances are 4
    // and 2, so the result is (3, 0).
    return nearestCrossing(m_impl->comparison(), {point, kRight});
}

Point2D MeasuredProfileCalculator::verticalDistanceToComparisonProfile(Point2D point) const
{
    return nearestCrossing(m_impl->comparison(), {point, kUp});
}

Point2D MeasuredProfileCalculator::radialDistanceToComparisonProfile(Point2D point) const
{
    // The reference only supplies the direction; the crossing is sought on the comparison profile,
    // inwards as well as outwards.
    const ThProfileCalculator reference(asThProfileDefinition(m_impl->reference()));
    return nearestCrossing(m_impl->comparison(), {point, reference.outwardNormalAt(point)});
}

std::vector<Point2D> MeasuredProfileCalculator::intersectionsAtGivenUpOffsetOfComparisonProfile(double y) const
{
    // Any x would do for the line's point, since all crossings are collected and no distance from
    // it is measured.
    return m_impl->crossingsOf(m_impl->comparison(), {{0.0, y}, kRight});
}

std::vector<Point2D> MeasuredProfileCalculator::intersectionsAtGivenRightOffsetOfComparisonProfile(double x) const
{
    return m_impl->crossingsOf(m_impl->comparison(), {{x, 0.0}, kUp});
}

std::vector<Point2D> MeasuredProfileCalculator::intersectionsAtGivenUpOffsetOfReferenceProfile(double y) const
{
    return m_impl->crossingsOf(m_impl->reference(), {{0.0, y}, kRight});
}

std::vector<Point2D> MeasuredProfileCalculator::intersectionsAtGivenRightOffsetOfReferenceProfile(double x) const
{
    return m_impl->crossingsOf(m_impl->reference(), {{x, 0.0}, kUp});
}

FittingResult MeasuredProfileCalculator::leastSquarePointOfComparisonProfile(FittingMethod::Method method) const
{
    const std::vector<Point2D> points = m_impl->unfilteredVerticesOf(m_impl->comparison());
    if (points.size() >= kMinPolygonVertices)
        return fit(points, method);

    // This way round `fit`, an unknown method does not throw. One point is its own mean, and (2,
    // 0) and (4, 2) give (3, 1); with none, the centre stays as FittingResult sets it.
    FittingResult result(method);
    if (!points.empty())
        result.centre = (points.front() + points.back()) / 2.0;
    return result;
}

} // namespace QDX::Calculations
