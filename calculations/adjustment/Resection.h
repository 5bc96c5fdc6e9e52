#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/ENHPoint.h"
#include "calculations/geometry/PolarPoint.h"

#include <memory>
#include <string>

namespace QDX::Calculations
{

struct ResectionImpl;

/// Computes the station and orientation of a free-standing instrument from measurements to fix points.
///
/// Each measurement forms a pair with the fix point of the same id; what has no partner takes no part. No instrument
/// or target height is applied. The orientation is the grid azimuth of the horizontal circle's zero, in radians in
/// [0, 2 pi). The scale turns measured lengths into grid lengths.
class QDX_CALCULATIONS_EXPORT Resection
{
public:
    /// An id in 16-bit code units. It ends at its first zero.
    using Id16 = std::basic_string<unsigned short>;

    Resection();
    Resection(const Resection& other);
    Resection& operator=(const Resection& other);
    virtual ~Resection();

    void reset();

    /// Replaces an earlier fix point of that id. False for an empty id.
    bool addFixPoint(const std::wstring& id, const ENHPoint& point);
    bool addFixPointU(const Id16& id, const ENHPoint& point);
    /// Counts beside earlier measurements of that id. False for an empty id.
    bool addMeasurement(const std::wstring& id, const PolarPoint& measurement);
    bool addMeasurementU(const Id16& id, const PolarPoint& measurement);

    int getNumFixpoints() const;
    /// Includes the measurements that have no fix point.
    int getNumFixPointMeasurements() const;

    /// For a levelled instrument: a similarity transformation in plan, and the mean of the height differences.
    ///
    /// The deviations are standard deviations, but for that of the height, which is the mean absolute residual. Those
    /// of the station in plan grow with its distance from the centre of the targets.
    /// Fails, and leaves the outputs alone, with fewer than three pairs or with points that coincide in plan.
    bool calculateResectionHelmert2d(ENHPoint& station, double& orientation, double& scale, ENHPoint& stationDeviation,
                                     double& orientationDeviation, double& scaleDeviation) const;

    /// For an instrument that may be out of level: a spatial similarity transformation.
    ///
    /// Fails with fewer than three fix points measured, with points on one line, and when the adjustment does not
    /// converge. The scale is then 1 and its deviation 0; the other outputs are left alone.
    bool calculateResectionHelmert3d(ENHPoint& station, double& orientation, double& scale, ENHPoint& stationDeviation,
                                     double& orientationDeviation, double& scaleDeviation) const;

private:
    std::unique_ptr<ResectionImpl> m_impl;
};

} // namespace QDX::Calculations
