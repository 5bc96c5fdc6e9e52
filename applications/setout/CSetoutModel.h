/*
 * Holds the state that the dialogs, the controller and the log functions of setting-out share, as
 * one block of data behind plain accessors. The dialogs fill it in StoreValues, the controller
 * writes back the design with which a measured job ended, and read and write move the block from
 * and to the settings store. The two logs lie beside the block and are not stored with it.
 */
#pragma once

#include "applications/framework/storage/CLogFile.h"
#include "applications/setout/model/CSetoutModelData.h"

namespace QDXApplicationsBusiness
{
class ProjectHelper;
}

namespace QDXApplications
{

/// The settings of setting-out, the job as the surveyor entered it, and the logs. Metres; no value is checked.
class CSetoutModel
{
public:
    using ENHPoint = QDX::Calculations::ENHPoint;
    using PositioningMode = QDXApplicationsData::TPosMethod::Type;
    using StationingMode = QDXApplicationsBusiness::StationingCalculationMode;

    /// The logs stay in the folder that is the project directory now.
    explicit CSetoutModel(const QDXApplicationsBusiness::ProjectHelper* project);

    void read(CPI::ConfigSetArchiveC& store) { m_data.read(store); }
    void write(CPI::ConfigSetArchiveC& store) const { m_data.write(store); }

    void setLogTag(const std::string& tag) { m_log.setTag(tag); }
    // Acts on "setout.log" alone. The flag is not part of the stored data, so the controller sets
    // it again when the configuration is confirmed.
    void enableLog(bool enable);
    /// False when the line did not reach the file.
    bool writeLog(const std::string& line) const { return m_log.writeLine(line); }
    void writeLogSeparator() const { m_log.writeSeparator(); }
    // Drops the result that writeLog hands on, so a line that failed goes unnoticed.
    void writeProfilesLog(const std::string& line) const { m_profilesLog.writeLine(line); }

    PositioningMode getPositioningMode() const { return m_data.configuration.positioningMode; }
    void setPositioningMode(PositioningMode mode) { m_data.configuration.positioningMode = mode; }
    StationingMode getStationingCalculationMode() const { return m_data.configuration.stationingCalculationMode; }
    // Only records the choice. The project helper has to be told separately, as CSetoutController
    // does on activation.
    void setStationingCalculationMode(StationingMode mode) { m_data.configuration.stationingCalculationMode = mode; }

    StandaloneJobType getStandaloneJobType() const { return m_data.job.jobType; }
    void setStandaloneJobType(StandaloneJobType type) { m_data.job.jobType = type; }
    // Gives out the stored configuration itself: an assignment through it changes the model at
    // once, which is how CSetoutDlgJobConfiguration hands over its copy.
    QDXApplicationsBusiness::CSetoutJobConfig& getJobConfig() { return m_data.job.jobConfig; }
    const QDXApplicationsBusiness::CSetoutJobConfig& getJobConfig() const { return m_data.job.jobConfig; }
    double getPrismHeight() const { return getJobConfig().getPrismHeight(); }
    void setPrismHeight(double height) { getJobConfig().setPrismHeight(height); }

    /// Heading stationing, whatever the stationing mode.
    double getDesignStationing() const { return m_data.job.designStationing; }
    void setDesignStationing(double value) { m_data.job.designStationing = value; }
    double getDesignAxisOffset1() const { return m_data.job.designAxisOffset1; }
    void setDesignAxisOffset1(double value) { m_data.job.designAxisOffset1 = value; }
    double getDesignAxisOffset2() const { return m_data.job.designAxisOffset2; }
    void setDesignAxisOffset2(double value) { m_data.job.designAxisOffset2 = value; }
    /// Only kept: a job takes its height from point 1.
    void setDesignHeight(double value) { m_data.job.designHeight = value; }

    // The intervals are kept apart from the design values: when a job ends, takeOverDesign
    // replaces design values and leaves the intervals alone.
    double getStationingInterval() const { return m_data.job.stationingInterval; }
    void setStationingInterval(double value) { m_data.job.stationingInterval = value; }
    double getAxisOffset1Interval() const { return m_data.job.axisOffset1Interval; }
    void setAxisOffset1Interval(double value) { m_data.job.axisOffset1Interval = value; }
    double getAxisOffset2Interval() const { return m_data.job.axisOffset2Interval; }
    void setAxisOffset2Interval(double value) { m_data.job.axisOffset2Interval = value; }
    double getHeightInterval() const { return m_data.job.heightInterval; }
    void setHeightInterval(double value) { m_data.job.heightInterval = value; }

    /// The design point in grid terms, or the start of the line.
    ENHPoint getPoint1() const { return m_data.job.point1; }
    // Replaces all three coordinates. To change one, read the point, alter it and set it again, as
    // takeOverDesign does: (100, 200, 5) with the height 7 becomes (100, 200, 7).
    void setPoint1(const ENHPoint& point) { m_data.job.point1 = point; }
    /// The end of the line.
    ENHPoint getPoint2() const { return m_data.job.point2; }
    void setPoint2(const ENHPoint& point) { m_data.job.point2 = point; }
    // Separate from the axis offsets, so a job along a line and a job by the axis do not overwrite
    // each other's offsets.
    double getLineOffset1() const { return m_data.job.lineOffset1; }
    void setLineOffset1(double value) { m_data.job.lineOffset1 = value; }
    double getLineOffset2() const { return m_data.job.lineOffset2; }
    void setLineOffset2(double value) { m_data.job.lineOffset2 = value; }
    double getLineInterval1() const { return m_data.job.lineInterval1; }
    void setLineInterval1(double value) { m_data.job.lineInterval1 = value; }
    double getLineInterval2() const { return m_data.job.lineInterval2; }
    void setLineInterval2(double value) { m_data.job.lineInterval2 = value; }

private:
    CSetoutModelData m_data;
    CLogFile m_log;
    CLogFile m_profilesLog;
};

} // namespace QDXApplications
