/*
 * Collects fix points, polar measurements and settings, and works out which fix point each
 * measurement belongs to. A determination converts a choice of measurements to local coordinates
 * and hands it to the solver together with the fix points and settings. Solutions found are
 * appended to one list, and the queries about solutions read that list alone. Points or settings
 * changed afterwards therefore affect the next determination, not the answers already held.
 */
#include "calculations/adjustment/PointDetermination.h"

#include "calculations/adjustment/PointDeterminationSolver.h"
#include "calculations/geometry/Utilities.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace QDX::Calculations
{

struct IdentifiedMeasurement
{
    std::wstring id;
    PolarPoint measurement;
};

class PointDeterminationImpl
{
public:
    std::vector<IdentifiedPoint> fixPoints;
    std::vector<IdentifiedMeasurement> measurements;
    // Ascending by score within one determination only; a later successful one appends its own
    // block behind.
    std::vector<DeterminationSolution> solutions;
    DeterminationSettings settings;

    /// Tries each choice of that many measurements, and keeps the solutions of the first choice that has any.
    bool determineWith(std::size_t count)
    {
        // reset() puts the default settings back, so the settings have to be handed over after it.
        m_solver.reset();
        m_solver.setSettings(settings);
        m_solver.setFixPoints(fixPoints);

        // Counting up through the permutations leaves out the earliest measurements first.
        std::vector<bool> used(measurements.size() - count, false);
        // False before true is the lowest order, from which next_permutation visits each choice
        // once. With 4 measurements and a count of 3 it runs 0111, 1011, 1101, 1110. The count
        // must not exceed the number of measurements, or the subtraction above wraps around.
        used.resize(measurements.size(), true);
        do
        {
            m_solver.setMeasuredPoints(localPoints(used));
            if (m_solver.solve())
            {
                solutions.insert(solutions.end(), m_solver.solutions().begin(), m_solver.solutions().end());
                return true;
            }
        } while (std::next_permutation(used.begin(), used.end()));
        return false;
    }

private:
    std::vector<IdentifiedPoint> localPoints(const std::vector<bool>& used) const
    {
        // The first measurement in use becomes target 0, from which the solver starts its search.
        std::vector<IdentifiedPoint> points;
        for (std::size_t i = 0; i < measurements.size(); ++i)
            if (used[i])
                points.push_back(
                    {measurements[i].id, Utilities::convertToLocalCoordinates(measurements[i].measurement)});
        return points;
    }

    PointDeterminationSolver m_solver;
};

namespace
{

// With the default tolerances a target adds less than 0.05² + 0.05² + 2 × 0.02² = 0.0058 to a
// score, so three targets stay below 0.0174.
constexpr double kSignificantScoreDifference = 0.01; // square metres
constexpr double kSamePlace = 0.001;                 // metres

// Solutions are keyed by measurement id, so a repeated one would lose an assignment.
template <class Record>
bool addUnique(std::vector<Record>& records, Record record)
{
    if (record.id.empty() || std::ranges::find(records, record.id, &Record::id) != records.end())
        return false;
    records.push_back(std::move(record));
    return true;
}

void setUnlessNegative(double& tolerance, double value)
{
    // NaN fails this comparison too and leaves the old value standing.
    if (value >= 0.0)
        tolerance = value;
}

/// Compares places and not ids, because a job may hold one prism under two names.
bool areEquivalent(const DeterminationSolution& a, const DeterminationSolution& b)
{
    const auto isSame = [](const auto& one, const auto& other)
    {
        return one.first == other.first &&
               Utilities::distance3dBetween(one.second.point, other.second.point) <= kSamePlace;
    };
    // Both maps run in order of measurement id, so solutions that rest on different measurements
    // are never equivalent.
    return std::ranges::equal(a.assignments, b.assignments, isSame);
}

} // namespace

PointDetermination::PointDetermination() : m_impl(std::make_unique<PointDeterminationImpl>()) {}

PointDetermination::PointDetermination(const PointDetermination& other)
    : m_impl(std::make_unique<PointDeterminationImpl>(*other.m_impl))
{
}

PointDetermination& PointDetermination::operator=(const PointDetermination& other)
{
    if (this != &other)
        *m_impl = *other.m_impl;
    return *this;
}

// Defined here, where PointDeterminationImpl is complete, because unique_ptr needs that to delete
// it.
PointDetermination::~PointDetermination() = default;

void PointDetermination::reset()
{
    *m_impl = {};
}

bool PointDetermination::addPoint(const std::wstring& id, const ENHPoint& point)
{
    return addUnique(m_impl->fixPoints, {id, point});
}

bool PointDetermination::addMeasurement(const std::wstring& id, const PolarPoint& measurement)
{
    return addUnique(m_impl->measurements, {id, measurement});
}

unsigned int PointDetermination::getNumPoints() const
{
    return static_cast<unsigned int>(m_impl->fixPoints.size());
}

unsigned int PointDetermination::getNumMeasurements() const
{
    return static_cast<unsigned int>(m_impl->measurements.size());
}

void PointDetermination::setToleranceDistanceDifference(double metres)
{
    setUnlessNegative(m_impl->settings.distanceTolerance, metres);
}

double PointDetermination::getToleranceDistanceDifference() const
{
    return m_impl->settings.distanceTolerance;
}

void PointDetermination::setToleranceHeightDifference(double metres)
{
    setUnlessNegative(m_impl->settings.heightTolerance, metres);
}

double PointDetermination::getToleranceHeightDifference() const
{
    return m_impl->settings.heightTolerance;
}

void PointDetermination::setToleranceTilt(double degrees)
{
    setUnlessNegative(m_impl->settings.tiltTolerance, degrees);
}

double PointDetermination::getToleranceTilt() const
{
    return m_impl->settings.tiltTolerance;
}

void PointDetermination::setMinNumberOfFixPointMeasurementsRequired(int count)
{
    m_impl->settings.minimumCount = std::max(count, DeterminationSettings::kFewestTargets);
}

int PointDetermination::getMinNumberOfFixPointMeasurementsRequired() const
{
    return m_impl->settings.minimumCount;
}

bool PointDetermination::determineMeasuredPointsStrict()
{
    return m_impl->determineWith(m_impl->measurements.size());
}

bool PointDetermination::determineMeasuredPointsRobust()
{
    // The minimum is at least 3, so the count cannot wrap below zero. With 6 measurements and a
    // minimum of 4 it tries 6, 5 and 4, at most 1 + 6 + 15 = 22 choices.
    for (std::size_t count = m_impl->measurements.size(); std::cmp_greater_equal(count, m_impl->settings.minimumCount);
         --count)
        if (m_impl->determineWith(count))
            return true;
    return false;
}

bool PointDetermination::isBestSolutionSignificantlyBetter() const
{
    const std::vector<DeterminationSolution>& solutions = m_impl->solutions;
    if (solutions.empty())
        return false;

    const DeterminationSolution& best = solutions.front();
    // Scores of 0.002 and 0.015 settle it; 0.002 and 0.006 are too close, and then the solutions
    // must all name the same places.
    if (solutions.size() == 1 || std::abs(solutions[1].score - best.score) > kSignificantScoreDifference)
        return true;
    return std::ranges::all_of(solutions,
                               [&](const DeterminationSolution& other) { return areEquivalent(best, other); });
}

std::wstring PointDetermination::getFixPointIdForMeasurementId(const std::wstring& measurementId) const
{
    if (m_impl->solutions.empty())
        return {};

    const auto& assignments = m_impl->solutions.front().assignments;
    const auto assignment = assignments.find(measurementId);
    return assignment == assignments.end() ? std::wstring() : assignment->second.id;
}

} // namespace QDX::Calculations
