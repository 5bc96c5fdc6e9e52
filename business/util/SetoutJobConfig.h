/*
 * Holds the settings of one setting-out job as a plain value that can be copied, compared, reset
 * and stored. Setters change one member each and leave the others alone, so settings that belong
 * together must be set together by the caller. Reading overwrites the members in place, so the
 * state before reading matters for records of an older version.
 */
#pragma once

#include "business/Export.h"
#include "data/SetoutModes.h"
#include "platform/base/Record.h"
#include "platform/instrument/MeasConfig.h"

namespace QDXApplicationsBusiness
{

/// The settings of a setting-out job. No value is checked.
class QDX_BUSINESS_EXPORT CSetoutJobConfig
{
public:
    // Declaring the destructor leaves the class with copying but no implicit move, so the reset in
    // init copies a fresh object.
    virtual ~CSetoutJobConfig() = default;

    // A derived class with more to store overrides this and read as a pair; fields is not virtual
    // and covers just the members below.
    virtual void write(CPI::ConfigSetArchiveC& archive) const;
    /// What an older record lacks keeps its value.
    virtual void read(CPI::ConfigSetArchiveC& archive);
    /// Reads or writes this record within another.
    void fields(CPI::RecordC record);

    // The reference stays valid as long as this object and shows later changes of the name.
    const StringC& getName() const { return m_name; }
    void setName(const StringC& value) { m_name = value; }

    QDXApplicationsData::TControlMode::Type getControlMode() const { return m_controlMode; }
    void setControlMode(QDXApplicationsData::TControlMode::Type value) { m_controlMode = value; }

    QDXApplicationsData::TEdmKind::Type getMeasKind() const { return m_measKind; }
    void setMeasKind(QDXApplicationsData::TEdmKind::Type value) { m_measKind = value; }

    QDXApplicationsData::TOperationMode::Type getOperationMode() const { return m_operationMode; }
    void setOperationMode(QDXApplicationsData::TOperationMode::Type value) { m_operationMode = value; }

    QDXApplicationsData::TRepeatMode::Type getRepeatMode() const { return m_repeatMode; }
    void setRepeatMode(QDXApplicationsData::TRepeatMode::Type value) { m_repeatMode = value; }

    QDXApplicationsData::TVerticalMode::Type getVerticalMode() const { return m_verticalMode; }
    void setVerticalMode(QDXApplicationsData::TVerticalMode::Type value) { m_verticalMode = value; }

    QDXApplicationsData::TSlopeMethod::Type getXSlopeMode() const { return m_xSlopeMode; }
    void setXSlopeMode(QDXApplicationsData::TSlopeMethod::Type value) { m_xSlopeMode = value; }

    int getNumberOfIterations() const { return m_numberOfIterations; }
    void setNumberOfIterations(int value) { m_numberOfIterations = value; }

    /// In seconds.
    int getWaitTime() const { return m_waitTime; }
    void setWaitTime(int value) { m_waitTime = value; }

    /// In metres.
    double getTolerance() const { return m_tolerance; }
    void setTolerance(double value) { m_tolerance = value; }

    /// The transverse slope when it is entered by hand.
    double getXManualSlope() const { return m_xManualSlope; }
    // Storing a slope does not change the slope mode, which has its own setter.
    void setXManualSlope(double value) { m_xManualSlope = value; }

    /// In metres.
    double getPrismHeight() const { return m_prismHeight; }
    void setPrismHeight(double value) { m_prismHeight = value; }

    /// The name of the reflector.
    const StringC& getConfigCPReflector() const { return m_configCPReflector; }
    void setConfigCPReflector(const StringC& value) { m_configCPReflector = value; }

    // Compares every member, the doubles exactly: a tolerance of 0.02 differs from one that is off
    // by a rounding error. A member that is not a number makes the object unequal even to itself.
    friend bool operator==(const CSetoutJobConfig&, const CSetoutJobConfig&) = default;

protected:
    /// Back to the defaults.
    void init() { *this = CSetoutJobConfig(); }

private:
    StringC m_name;
    // The initial values from here on are the defaults that init brings back. They also decide
    // what a new object holds after reading an older record.
    QDXApplicationsData::TControlMode::Type m_controlMode = QDXApplicationsData::TControlMode::Automatic;
    QDXApplicationsData::TEdmKind::Type m_measKind = QDXApplicationsData::TEdmKind::Reflectorless;
    QDXApplicationsData::TOperationMode::Type m_operationMode = QDXApplicationsData::TOperationMode::Manual;
    QDXApplicationsData::TRepeatMode::Type m_repeatMode = QDXApplicationsData::TRepeatMode::Repeat;
    QDXApplicationsData::TVerticalMode::Type m_verticalMode = QDXApplicationsData::TVerticalMode::Vertical;
    QDXApplicationsData::TSlopeMethod::Type m_xSlopeMode = QDXApplicationsData::TSlopeMethod::FromProject;
    int m_numberOfIterations = 2;
    int m_waitTime = 5;
    // Two centimetres.
    double m_tolerance = 0.02;
    double m_xManualSlope = 0.0;
    // Remains 0 when a record of version 1 is read into a new object.
    double m_prismHeight = 0.0;
    // Remains the default prism when a new object reads a record of version 1 or 2.
    StringC m_configCPReflector = TPI::kDefaultPrism;
};

} // namespace QDXApplicationsBusiness
