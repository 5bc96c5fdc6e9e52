/*
 * Lays the measured targets onto fix points by trying each fix point as the partner of target 0.
 * Distances from there narrow the choice for the other targets, and the resulting lists are
 * combined into assignments as long as the distances between targets agree. Each assignment is
 * fitted by a rotation about the centroids, checked against tolerances and tilt, and scored.
 * Settings and both point sets must be in place before solve(). Candidates are pointers into the
 * stored fix points, which must not change while it runs.
 */
#include "calculations/adjustment/PointDeterminationSolver.h"

#include "calculations/adjustment/ColumnVector.h"
#include "calculations/adjustment/PointSetMatcher.h"
#include "calculations/geometry/Utilities.h"

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <utility>

namespace QDX::Calculations
{
namespace
{

constexpr double kHeightWeight = 2.0;

Eigen::Matrix3Xd centred(const Eigen::Matrix3Xd& points)
{
    return points.colwise() - points.rowwise().mean();
}

/// Turns the measured points about their centroid and puts that on the centroid of the fix points.
Eigen::Matrix3Xd moveOnto(const Eigen::Matrix3Xd& fix, const Eigen::Matrix3d& rotation,
                          const Eigen::Matrix3Xd& measured)
{
    return rotation.lazyProduct(centred(measured)).eval().colwise() + fix.rowwise().mean();
}

/// The best rotation about the height axis alone.
Eigen::Matrix3d levelRotation(const Eigen::Matrix3Xd& measured, const Eigen::Matrix3Xd& fix)
{
    // The height row and column stay those of the identity, so this rotation passes the tilt test
    // at any tolerance from zero up, and the distances alone decide.
    Eigen::Matrix3d rotation = Eigen::Matrix3d::Identity();
    rotation.topLeftCorner<2, 2>() = PointSetMatcher(measured.topRows<2>(), fix.topRows<2>()).rotation();
    return rotation;
}

/// Tips a rotation just enough to point the outermost target at its fix point. Nothing when the two are parallel.
std::optional<Eigen::Matrix3d> tippedRotation(const Eigen::Matrix3d& rotation, const Eigen::Matrix3Xd& measured,
                                              const Eigen::Matrix3Xd& fix)
{
    const Eigen::Matrix3Xd turned = rotation.lazyProduct(centred(measured));
    Eigen::Index outermost = 0;
    turned.colwise().squaredNorm().maxCoeff(&outermost);

    const Eigen::Vector3d from = turned.col(outermost);
    const Eigen::Vector3d to = centred(fix).col(outermost);
    const Eigen::Vector3d axis = from.cross(to);
    // Equal directions leave nothing to tip, and opposite ones leave the axis undefined.
    if (axis.norm() == 0.0)
        return std::nullopt;
    // Both arguments of atan2 carry the same product of lengths, which cancels. From (10, 0, 0) to
    // (10, 0, 1) the cross product has length 10 and the dot product is 100, giving 0.0997 rad or
    // 5.7 degrees. The tip multiplies from the left because it acts on targets already turned.
    return Eigen::AngleAxisd(std::atan2(axis.norm(), from.dot(to)), axis.normalized()) * rotation;
}

} // namespace

PointDeterminationSolver::PointDeterminationSolver()
{
    reset();
}

void PointDeterminationSolver::reset()
{
    m_fixPoints.clear();
    m_measuredPoints.clear();
    m_solutions.clear();
    // Goes through the setter so that the tilt cosine follows the defaults.
    setSettings({});
}

void PointDeterminationSolver::setSettings(const DeterminationSettings& settings)
{
    m_settings = settings;
    // 80 degrees give 0.174, which checkFit() compares with the cosine of the tilt.
    m_tiltCosine = std::cos(Utilities::deg2rad(settings.tiltTolerance));
}

void PointDeterminationSolver::setFixPoints(std::vector<IdentifiedPoint> gridPoints)
{
    m_fixPoints = std::move(gridPoints);
}

void PointDeterminationSolver::setMeasuredPoints(std::vector<IdentifiedPoint> localPoints)
{
    m_measuredPoints = std::move(localPoints);
}

bool PointDeterminationSolver::solve()
{
    if (std::cmp_less(std::min(m_fixPoints.size(), m_measuredPoints.size()), m_settings.minimumCount))
        return false;

    std::vector<DeterminationSolution> solutions;
    const double radius = searchRadius();
    for (const IdentifiedPoint& reference : m_fixPoints)
    {
        const std::optional<CandidateLists> lists = candidatesAround(reference, radius);
        if (!lists)
            continue;
        for (const CandidateAssignment& candidate : enumerateCandidates(*lists))
            if (std::optional<DeterminationSolution> solution = solutionOf(candidate))
                solutions.push_back(std::move(*solution));
    }
    if (solutions.empty())
        return false;

    // Equal scores keep the order in which they were found. When nothing was found, m_solutions
    // keeps its previous content.
    std::ranges::stable_sort(solutions, {}, &DeterminationSolution::score);
    m_solutions = std::move(solutions);
    return true;
}

double PointDeterminationSolver::measuredDistance(std::size_t from, std::size_t to) const
{
    return Utilities::distance3dBetween(m_measuredPoints[from].point, m_measuredPoints[to].point);
}

// Targets 10 m and 25 m from target 0 give 25.1 m at the default tolerance. candidatesAround()
// accepts less than one tolerance beyond a measured distance, so the radius cuts off nothing it
// could use.
double PointDeterminationSolver::searchRadius() const
{
    double longest = 0.0;
    for (std::size_t target = 1; target < m_measuredPoints.size(); ++target)
        longest = std::max(longest, measuredDistance(0, target));
    return longest + 2.0 * m_settings.distanceTolerance;
}

std::vector<PointDeterminationSolver::PointDistance>
PointDeterminationSolver::neighboursOf(const IdentifiedPoint& reference, double radius) const
{
    std::vector<PointDistance> neighbours;
    const Eigen::Vector3d centre = toColumn(reference.point);
    for (const IdentifiedPoint& other : m_fixPoints)
    {
        // Nearly all of a tunnel's control points are out of reach, and need no square root.
        const double squaredDistance = (toColumn(other.point) - centre).squaredNorm();
        // The reference is excluded by address, so another fix point at the same place stays a
        // neighbour at distance zero.
        if (squaredDistance < radius * radius && &other != &reference)
            neighbours.push_back({&other, std::sqrt(squaredDistance)});
    }
    return neighbours;
}

std::optional<PointDeterminationSolver::CandidateLists>
PointDeterminationSolver::candidatesAround(const IdentifiedPoint& reference, double radius) const
{
    // The neighbourhood includes the reference, and may be one point short: a target may have been sighted twice.
    const std::vector<PointDistance> neighbours = neighboursOf(reference, radius);
    // With 5 targets, 2 neighbours and the reference make 3 points, fewer than 4, and the
    // reference is dropped; 3 neighbours pass.
    if (neighbours.size() + 1 < m_measuredPoints.size() - 1)
        return std::nullopt;

    CandidateLists lists{{&reference}};
    for (std::size_t target = 1; target < m_measuredPoints.size(); ++target)
    {
        const double distance = measuredDistance(0, target);
        FixPoints& candidates = lists.emplace_back();
        for (const PointDistance& neighbour : neighbours)
            if (std::abs(neighbour.distance - distance) < m_settings.distanceTolerance)
                candidates.push_back(neighbour.to);
        if (candidates.empty())
            return std::nullopt;
    }
    return lists;
}

std::vector<PointDeterminationSolver::CandidateAssignment>
PointDeterminationSolver::enumerateCandidates(const CandidateLists& lists) const
{
    // Starts from one empty assignment, since an empty vector would leave nothing to extend.
    std::vector<CandidateAssignment> combinations(1);
    for (const FixPoints& candidates : lists)
    {
        std::vector<CandidateAssignment> extended;
        for (const CandidateAssignment& chosen : combinations)
            for (const IdentifiedPoint* next : candidates)
                if (canFollow(chosen, *next))
                    extended.emplace_back(chosen).push_back(next);
        // Lists of 1, 2 and 3 entries give at most 6 assignments. Once none can be extended, the
        // result stays empty.
        combinations = std::move(extended);
    }
    return combinations;
}

bool PointDeterminationSolver::canFollow(const CandidateAssignment& chosen, const IdentifiedPoint& next) const
{
    // A rigid motion keeps distances, and an accepted target lies inside the tolerance box around its fix point. So the
    // distance between two targets differs from that between their fix points by less than the diagonal of the box.
    const double diagonal =
        2.0 * ENHPoint(m_settings.distanceTolerance, m_settings.distanceTolerance, m_settings.heightTolerance).length();
    for (std::size_t target = 0; target < chosen.size(); ++target)
    {
        // The defaults allow 2 × sqrt(0.05² + 0.05² + 0.02²) = 0.147 m here. chosen.size() is the
        // index of the target that next would stand for. A fix point already chosen is not barred:
        // its distance of zero suits a target sighted twice.
        const double fixDistance = Utilities::distance3dBetween(chosen[target]->point, next.point);
        if (std::abs(fixDistance - measuredDistance(target, chosen.size())) > diagonal)
            return false;
    }
    return true;
}

std::optional<DeterminationSolution> PointDeterminationSolver::solutionOf(const CandidateAssignment& candidate) const
{
    Eigen::Matrix3Xd measured(3, candidate.size());
    Eigen::Matrix3Xd fix(3, candidate.size());
    for (std::size_t target = 0; target < candidate.size(); ++target)
    {
        measured.col(target) = toColumn(m_measuredPoints[target].point);
        fix.col(target) = toColumn(candidate[target]->point);
    }
    const std::optional<Eigen::Matrix3Xd> transformed = fitCandidate(measured, fix);
    if (!transformed)
        return std::nullopt;

    DeterminationSolution solution;
    for (std::size_t target = 0; target < candidate.size(); ++target)
        solution.assignments.emplace(m_measuredPoints[target].id, *candidate[target]);
    solution.score = scoreOf(*transformed, fix);
    return solution;
}

std::optional<Eigen::Matrix3Xd> PointDeterminationSolver::fitCandidate(const Eigen::Matrix3Xd& measured,
                                                                       const Eigen::Matrix3Xd& fix) const
{
    Eigen::Matrix3Xd transformed;
    // Each attempt overwrites transformed, so the points returned belong to the rotation just
    // accepted.
    const auto attempt = [&](const Eigen::Matrix3d& rotation)
    {
        transformed = moveOnto(fix, rotation, measured);
        return checkFit(rotation, transformed, fix);
    };

    const FitCheck spatial = attempt(PointSetMatcher(measured, fix).rotation());
    if (spatial == FitCheck::Accepted)
        return transformed;
    // A fit that reaches the fix points but tilts too far is the only one that goes on to the
    // rotations below.
    if (spatial == FitCheck::PointOffTolerance)
        return std::nullopt;

    // Targets along one wall let the spatial fit roll freely about their line, so its tilt proves nothing yet.
    const Eigen::Matrix3d level = levelRotation(measured, fix);
    if (attempt(level) == FitCheck::Accepted)
        return transformed;

    // Tipping can close a difference in slope along the line, which a turn about the height axis
    // cannot.
    const std::optional<Eigen::Matrix3d> tipped = tippedRotation(level, measured, fix);
    if (tipped && attempt(*tipped) == FitCheck::Accepted)
        return transformed;
    return std::nullopt;
}

PointDeterminationSolver::FitCheck PointDeterminationSolver::checkFit(const Eigen::Matrix3d& rotation,
                                                                      const Eigen::Matrix3Xd& transformed,
                                                                      const Eigen::Matrix3Xd& fix) const
{
    // The points come before the tilt because fitCandidate() gives up on a missed point, yet tries
    // further rotations after too large a tilt.
    for (Eigen::Index target = 0; target < fix.cols(); ++target)
        if (!pointsCoincide(toPoint(transformed.col(target)), toPoint(fix.col(target))))
            return FitCheck::PointOffTolerance;
    // This element is the cosine of the angle by which the rotation leans the height axis: 1 when
    // level, 0 when lying on its side.
    return rotation(Row::kHeight, Row::kHeight) >= m_tiltCosine ? FitCheck::Accepted : FitCheck::TiltTooLarge;
}

bool PointDeterminationSolver::pointsCoincide(const ENHPoint& a, const ENHPoint& b) const
{
    const ENHPoint miss = a - b;
    // The comparisons are strict, so a tolerance of zero accepts no point, and neither does a NaN
    // coordinate.
    return std::abs(miss.east) < m_settings.distanceTolerance && std::abs(miss.north) < m_settings.distanceTolerance &&
           std::abs(miss.height) < m_settings.heightTolerance;
}

// A sum and not a mean, so scores compare fairly only between solutions with the same number of
// targets. One target that misses by 0.01 in east, 0.02 in north and 0.01 in height adds 0.0001 +
// 0.0004 + 2 × 0.0001 = 0.0007.
double PointDeterminationSolver::scoreOf(const Eigen::Matrix3Xd& transformed, const Eigen::Matrix3Xd& fix)
{
    const Eigen::Vector3d squares = (transformed - fix).rowwise().squaredNorm();
    return squares[Row::kEast] + squares[Row::kNorth] + kHeightWeight * squares[Row::kHeight];
}

} // namespace QDX::Calculations
