#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/ENHPoint.h"
#include "calculations/geometry/PolarPoint.h"

#include <memory>
#include <string>

namespace QDX::Calculations
{

class PointDeterminationImpl;

/// Finds out which fix point each measured target is, from an instrument of unknown position and orientation.
///
/// The figure that the targets form is laid onto the fix points; ids play no part in that. Solutions accumulate until
/// reset(), and the queries answer from the best solution of the earliest successful determination.
class QDX_CALCULATIONS_EXPORT PointDetermination
{
public:
    PointDetermination();
    PointDetermination(const PointDetermination& other);
    PointDetermination& operator=(const PointDetermination& other);
    virtual ~PointDetermination();

    /// Forgets fix points, measurements and solutions, and restores the default settings.
    void reset();

    /// False, and nothing is stored, for an id that is empty or that another fix point has.
    bool addPoint(const std::wstring& id, const ENHPoint& point);
    /// False, and nothing is stored, for an id that is empty or that another measurement has.
    bool addMeasurement(const std::wstring& id, const PolarPoint& measurement);
    unsigned int getNumPoints() const;
    unsigned int getNumMeasurements() const;

    /// How far a target may miss its fix point in east and in north; 0.05 m by default. A negative value is ignored.
    void setToleranceDistanceDifference(double metres);
    double getToleranceDistanceDifference() const;
    /// How far a target may miss its fix point in height; 0.02 m by default. A negative value is ignored.
    void setToleranceHeightDifference(double metres);
    double getToleranceHeightDifference() const;
    /// How far the instrument may be out of level; 80 degrees by default. A negative value is ignored.
    void setToleranceTilt(double degrees);
    double getToleranceTilt() const;
    /// The fewest targets that a solution may rest on; 3 by default, and a smaller count is raised to 3.
    void setMinNumberOfFixPointMeasurementsRequired(int count);
    int getMinNumberOfFixPointMeasurementsRequired() const;

    /// True when every target lands on a fix point.
    bool determineMeasuredPointsStrict();
    /// Leaves out as few targets as it must, the earlier ones first. The work can double with each further target.
    bool determineMeasuredPointsRobust();

    /// False without a solution, and when other fix points suit the targets nearly as well as the best ones.
    bool isBestSolutionSignificantlyBetter() const;
    /// Empty when there is no solution, or the best one leaves the measurement out.
    std::wstring getFixPointIdForMeasurementId(const std::wstring& measurementId) const;

private:
    std::unique_ptr<PointDeterminationImpl> m_impl;
};

} // namespace QDX::Calculations
