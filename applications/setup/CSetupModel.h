#pragma once

#include "applications/framework/storage/CLogFile.h"
#include "applications/setup/model/CSetupModelData.h"
#include "platform/instrument/MeasData.h"

#include <map>
#include <vector>

namespace QDXApplicationsBusiness
{
class ProjectHelper;
}

namespace QDXApplications
{

/// A computed station with its standard deviations. Metres and radians.
struct CSetupResectionResult
{
    QDX::Calculations::ENHPoint position;
    QDX::Calculations::ENHPoint positionStdDev;
    double orientation = 0.0; ///< What turns the instrument's Hz into an azimuth
    double orientationStdDev = 0.0;
    double scale = 0.0;
    double scaleStdDev = 0.0;

    /// False for the zeros that stand for no station; every resection leaves a scale.
    bool isCalculated() const { return scale != 0.0; }
};

/// What the station setup works on: its settings, the control points, the measured targets, which is which, and the
/// station they give.
///
/// Ids are listed in the order of their text, MEAS_10 before MEAS_2. Asking for an unknown id enters it with an empty
/// value.
class CSetupModel
{
public:
    using ENHPoint = QDX::Calculations::ENHPoint;

    /// "setup.log" stays in the folder that is the project directory now.
    explicit CSetupModel(const QDXApplicationsBusiness::ProjectHelper* project);

    void read(CPI::ConfigSetArchiveC& store) { m_data.read(store); }
    void write(CPI::ConfigSetArchiveC& store) const { m_data.write(store); }

    QDXApplicationsData::TEdmKind::Type getMeasMode() const { return m_data.measMode; }
    void setMeasMode(QDXApplicationsData::TEdmKind::Type mode) { m_data.measMode = mode; }
    const StringC& getReflector() const { return m_data.reflector; }
    void setReflector(const StringC& name) { m_data.reflector = name; }
    /// How many targets are measured before the station is calculated.
    int getNumberOfPoints() const { return m_data.numberOfPoints; }
    void setNumberOfPoints(int count) { m_data.numberOfPoints = count; }
    /// The limit for each standard deviation of the position, in metres.
    double getCoordTolerance() const { return m_data.coordTolerance; }
    void setCoordTolerance(double tolerance) { m_data.coordTolerance = tolerance; }
    /// The limit for the standard deviation of the orientation, in radians.
    double getOriTolerance() const { return m_data.oriTolerance; }
    void setOriTolerance(double tolerance) { m_data.oriTolerance = tolerance; }
    bool getMeasureTwoFaces() const { return m_data.measureTwoFaces; }
    void setMeasureTwoFaces(bool twoFaces) { m_data.measureTwoFaces = twoFaces; }
    /// Whether the instrument searches for the targets itself.
    bool getAutomaticMode() const { return m_data.automaticMode; }
    void setAutomaticMode(bool automatic) { m_data.automaticMode = automatic; }

    void addControlPoint(const StringC& id, const ENHPoint& point) { m_controlPoints[id] = point; }
    ENHPoint getControlPoint(const StringC& id) { return m_controlPoints[id]; }
    int getNumberOfControlPoints() const { return static_cast<int>(m_controlPoints.size()); }
    std::vector<StringC> getControlPointIds() const;
    void clearControlPoints() { m_controlPoints.clear(); }

    void setMeasurement(const StringC& id, const TPI::MeasDataC& sight) { m_measurements[id] = sight; }
    TPI::MeasDataC& getMeasurement(const StringC& id) { return m_measurements[id]; }
    int getNumberOfMeasurements() const { return static_cast<int>(m_measurements.size()); }
    std::vector<StringC> getMeasurementIds() const;
    void clearMeasurements() { m_measurements.clear(); }

    void setMatchedControlPointId(const StringC& controlPointId, const StringC& measurementId);
    StringC getMatchedControlPointId(const StringC& measurementId) { return m_matches[measurementId]; }
    int getNumberOfMatches() const { return static_cast<int>(m_matches.size()); }
    void clearMatches() { m_matches.clear(); }

    CSetupResectionResult& getResectionResult() { return m_result; }
    const CSetupResectionResult& getResectionResult() const { return m_result; }

    const CLogFile& getLog() const { return m_log; }

private:
    CSetupModelData m_data;
    std::map<StringC, ENHPoint> m_controlPoints;
    std::map<StringC, TPI::MeasDataC> m_measurements;
    std::map<StringC, StringC> m_matches;
    CSetupResectionResult m_result;
    CLogFile m_log;
};

} // namespace QDXApplications
