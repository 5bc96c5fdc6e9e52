#pragma once

#include "calculations/adjustment/DeterminationSettings.h"
#include "calculations/adjustment/DeterminationSolution.h"
#include "calculations/adjustment/IdentifiedPoint.h"

#include <Eigen/Core>

#include <optional>
#include <vector>

namespace QDX::Calculations
{

/// Searches for every way of laying all the measured points onto fix points.
///
/// Each fix point in turn is taken for the first measured point, the reference target. The fix points at the right
/// distances from it are the candidates for the other targets, and a rigid motion decides on each combination of them.
class PointDeterminationSolver
{
public:
    PointDeterminationSolver();

    /// Forgets points and solutions, and restores the default settings.
    void reset();
    void setSettings(const DeterminationSettings& settings);
    void setFixPoints(std::vector<IdentifiedPoint> gridPoints);
    void setMeasuredPoints(std::vector<IdentifiedPoint> localPoints);

    /// False, and the earlier solutions stay, when there is none.
    bool solve();
    /// Best first.
    const std::vector<DeterminationSolution>& solutions() const { return m_solutions; }

private:
    using FixPoints = std::vector<const IdentifiedPoint*>;
    /// One fix point for each measured point, in their order.
    using CandidateAssignment = FixPoints;
    /// For each measured point, in their order, the fix points that it may be.
    using CandidateLists = std::vector<FixPoints>;

    /// A fix point and its spatial distance from the one taken for the reference target.
    struct PointDistance
    {
        const IdentifiedPoint* to;
        double distance;
    };

    enum class FitCheck
    {
        Accepted,
        PointOffTolerance,
        TiltTooLarge
    };

    double measuredDistance(std::size_t from, std::size_t to) const;
    double searchRadius() const;
    std::vector<PointDistance> neighboursOf(const IdentifiedPoint& reference, double radius) const;
    /// Nothing when the reference target cannot be that fix point.
    std::optional<CandidateLists> candidatesAround(const IdentifiedPoint& reference, double radius) const;

    /// The combinations of one candidate from each list, less those that no rigid motion could fit.
    std::vector<CandidateAssignment> enumerateCandidates(const CandidateLists& lists) const;
    bool canFollow(const CandidateAssignment& chosen, const IdentifiedPoint& next) const;

    std::optional<DeterminationSolution> solutionOf(const CandidateAssignment& candidate) const;
    /// The measured points moved into the grid, or nothing when they do not land on the fix points.
    std::optional<Eigen::Matrix3Xd> fitCandidate(const Eigen::Matrix3Xd& measured, const Eigen::Matrix3Xd& fix) const;
    FitCheck checkFit(const Eigen::Matrix3d& rotation, const Eigen::Matrix3Xd& transformed,
                      const Eigen::Matrix3Xd& fix) const;
    bool pointsCoincide(const ENHPoint& a, const ENHPoint& b) const;
    static double scoreOf(const Eigen::Matrix3Xd& transformed, const Eigen::Matrix3Xd& fix);

    std::vector<IdentifiedPoint> m_fixPoints;
    std::vector<IdentifiedPoint> m_measuredPoints;
    std::vector<DeterminationSolution> m_solutions;
    DeterminationSettings m_settings;
    double m_tiltCosine = 0.0;
};

} // namespace QDX::Calculations
