/*
 * Keeps fix points and measurements by id and turns them into a plane or a spatial resection. Each
 * measurement becomes a local point, is paired with the fix point of its id, and the pairs go to
 * the Helmert solver, whose solution is copied to the output parameters. The pairs are formed
 * afresh for each calculation, so fix points and measurements may come in either order.
 */
#include "calculations/adjustment/Resection.h"

#include "calculations/adjustment/Helmert.h"
#include "calculations/geometry/Utilities.h"

#include <algorithm>
#include <map>

namespace QDX::Calculations
{

struct ResectionImpl
{
    // An id names one fix point, while the multimap below lets the same target be measured
    // repeatedly.
    std::map<std::wstring, ENHPoint> fixPoints;
    std::multimap<std::wstring, PolarPoint> measurements;

    Helmert::Pairs pairs() const
    {
        Helmert::Pairs result;
        for (const auto& [id, measurement] : measurements)
        {
            const auto fixPoint = fixPoints.find(id);
            if (fixPoint == fixPoints.end())
                continue;
            // Both lists grow together, so equal indices stay partners. With A measured twice, B
            // once and only A known as a fix point, the result is two pairs that share one grid
            // point.
            result.local.push_back(Utilities::convertToLocalCoordinates(measurement));
            result.grid.push_back(fixPoint->second);
        }
        return result;
    }
};

namespace
{

std::wstring widen(const Resection::Id16& id)
{
    // The copy stops at the first zero, or takes the whole id if there is none. An id that begins
    // with a zero comes out empty, and the add methods then refuse it.
    return {id.begin(), std::ranges::find(id, 0)};
}

bool deliver(const std::optional<Helmert::Solution>& solution, ENHPoint& station, double& orientation, double& scale,
             ENHPoint& stationDeviation, double& orientationDeviation, double& scaleDeviation)
{
    // No output is touched before this test, so a missing solution leaves the caller's values as
    // they were.
    if (!solution)
        return false;
    station = solution->station;
    orientation = solution->orientation;
    scale = solution->scale;
    stationDeviation = solution->stationDeviation;
    orientationDeviation = solution->orientationDeviation;
    scaleDeviation = solution->scaleDeviation;
    return true;
}

} // namespace

Resection::Resection() : m_impl(std::make_unique<ResectionImpl>()) {}

// Copies the contents, so the two objects share nothing afterwards. As the copy operations are
// declared, a move copies too and m_impl is never null.
Resection::Resection(const Resection& other) : m_impl(std::make_unique<ResectionImpl>(*other.m_impl)) {}

Resection& Resection::operator=(const Resection& other)
{
    if (this != &other)
        *m_impl = *other.m_impl;
    return *this;
}

Resection::~Resection() = default;

void Resection::reset()
{
    *m_impl = {};
}

bool Resection::addFixPoint(const std::wstring& id, const ENHPoint& point)
{
    if (id.empty())
        return false;
    m_impl->fixPoints.insert_or_assign(id, point);
    return true;
}

bool Resection::addFixPointU(const Id16& id, const ENHPoint& point)
{
    return addFixPoint(widen(id), point);
}

bool Resection::addMeasurement(const std::wstring& id, const PolarPoint& measurement)
{
    if (id.empty())
        return false;
    m_impl->measurements.emplace(id, measurement);
    return true;
}

bool Resection::addMeasurementU(const Id16& id, const PolarPoint& measurement)
{
    return addMeasurement(widen(id), measurement);
}

int Resection::getNumFixpoints() const
{
    return static_cast<int>(m_impl->fixPoints.size());
}

int Resection::getNumFixPointMeasurements() const
{
    return static_cast<int>(m_impl->measurements.size());
}

bool Resection::calculateResectionHelmert2d(ENHPoint& station, double& orientation, double& scale,
                                            ENHPoint& stationDeviation, double& orientationDeviation,
                                            double& scaleDeviation) const
{
    return deliver(Helmert::solve2d(m_impl->pairs()), station, orientation, scale, stationDeviation,
                   orientationDeviation, scaleDeviation);
}

bool Resection::calculateResectionHelmert3d(ENHPoint& station, double& orientation, double& scale,
                                            ENHPoint& stationDeviation, double& orientationDeviation,
                                            double& scaleDeviation) const
{
    // Set before the solve so that a failure leaves these values; a solution overwrites both.
    scale = 1.0;
    scaleDeviation = 0.0;
    // Fewer than three fix points lie on one line however often they are measured, so the adjustment refuses them.
    return deliver(Helmert::solve3d(m_impl->pairs()), station, orientation, scale, stationDeviation,
                   orientationDeviation, scaleDeviation);
}

} // namespace QDX::Calculations
