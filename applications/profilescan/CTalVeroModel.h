/*
 * Gives typed access to one data block that holds the scan settings, the setups per scan type and
 * the values of the running scan. Dialogs copy their fields in and out of it, the controller reads
 * it to choose what to run, and read and write pass the configuration store on to the block.
 * Settings that take a scan type go through profileSetup or parallelSetup, which pick the setup.
 * Several const getters hand out references that can be written through, so a const model does not
 * mean unchanging data.
 */
#pragma once

#include "applications/profilescan/model/CTalVeroModelData.h"
#include "platform/instrument/Instrument.h"

#include <memory>

namespace QDXApplicationsBusiness
{
class ProjectHelper;
class TalveroCalculatorHelper;
} // namespace QDXApplicationsBusiness

namespace QDXApplications
{

// Folds the measure modes into two kinds: Standard and StandardWithLaser both count as Standard,
// and only Fast as Fast.
enum class MeasureModeKind
{
    Standard = 1,
    Fast = 2,
};

/// The settings of profile scanning and the state of the running scan. No setter checks its value.
class CTalVeroModel
{
public:
    using StationingMode = QDXApplicationsBusiness::StationingCalculationMode;
    using SetupMode = QDXApplicationsData::TPosMethod::Type;
    using TargetMode = QDXApplicationsData::TEdmKind::Type;
    using Correction = QDXApplicationsData::TCorrection::Type;

    // The helper is kept as a plain pointer and not owned, so it must outlive the model's use of
    // it.
    explicit CTalVeroModel(QDXApplicationsBusiness::ProjectHelper* projectHelper);

    // What is restored is settled by the data block's own read, and its write has to match it.
    void read(CPI::ConfigSetArchiveC& store) { m_pData->read(store); }
    void write(CPI::ConfigSetArchiveC& store) const { m_pData->write(store); }

    QDXApplicationsBusiness::ProjectHelper* getProjectHelper() const { return m_projectHelper; }

    /// Locates a point against the axis and the design profile. Beyond the axis the result is left reset; where the
    /// stage has no profile, only its profile part is.
    static void calculateTunnelPoint(const QDXApplicationsBusiness::TalveroCalculatorHelper& calculator,
                                     const QDX::Calculations::ENHPoint& point, CTunnelPoint& result);

    // The configuration
    StationingMode getStationingCalculationMode() const { return m_pData->configuration.stationingMode; }
    // Changes the model alone; the project helper has to be given the mode separately, as
    // CTalVeroController does after restoring the project.
    void setStationingCalculationMode(StationingMode value) { m_pData->configuration.stationingMode = value; }
    SetupMode getSetupMode() const { return m_pData->configuration.setupMode; }
    void setSetupMode(SetupMode value) { m_pData->configuration.setupMode = value; }
    ScanType getScanType() const { return m_pData->configuration.scanType; }
    void setScanType(ScanType value) { m_pData->configuration.scanType = value; }
    const StringC& getSurveyor() const { return m_pData->configuration.surveyor; }
    void setSurveyor(const StringC& value) { m_pData->configuration.surveyor = value; }
    int getNextPosNumber() const { return m_pData->configuration.nextPosNumber; }
    // Takes the number as it is; refreshNextPosNumber raises it past those used in the job and
    // caps a typed number at 999,999,999.
    void setNextPosNumber(int value) { m_pData->configuration.nextPosNumber = value; }
    bool getMeasBoolOption() const { return m_pData->configuration.measOption; }
    void setMeasBoolOption(bool value) { m_pData->configuration.measOption = value; }
    MeasureMode getMeasureMode() const { return m_pData->configuration.measureMode; }
    void setMeasureMode(MeasureMode value) { m_pData->configuration.measureMode = value; }
    bool getIgnoreDistanceErrors() const { return m_pData->configuration.ignoreDistanceErrors; }
    void setIgnoreDistanceErrors(bool value) { m_pData->configuration.ignoreDistanceErrors = value; }
    int getSelectedMeasTab() const { return m_pData->tabSelection.measTab; }
    void setSelectedMeasTab(int value) { m_pData->tabSelection.measTab = value; }

    // What the measure mode asks of the instrument
    bool isPositioningModeFlag() const;
    // False only for Fast, so both standard modes are distance modes.
    bool isDistanceModeFlag() const;
    MeasureModeKind measureModeKind() const;
    TPI::EdmMode edmModeForMeasureMode() const;

    /// Vertical and horizontal scans each have their own setups. Any other type is reported as an assertion, and gives
    /// a setup that no scan uses.
    CTalVeroProfileSetupUser& profileSetup(ScanType type) const;
    // Returns the live setup, not a copy: what a dialog writes through it holds at once, even if
    // the dialog then stays open.
    CTalVeroParallelSetupUser& parallelSetup(ScanType type) const;

    StepMode getProfileStepMode(ScanType type) const { return profileSetup(type).stepMode; }
    // Changes the setup of the given type alone, so a vertical scan keeps its step mode when the
    // horizontal one changes.
    void setProfileStepMode(ScanType type, StepMode value) { profileSetup(type).stepMode = value; }
    StepDirection getProfileDirection(ScanType type) const { return profileSetup(type).direction; }
    void setProfileDirection(ScanType type, StepDirection value) { profileSetup(type).direction = value; }
    double getProfileAngleStep(ScanType type) const { return profileSetup(type).angleStep; }
    void setProfileAngleStep(ScanType type, double value) { profileSetup(type).angleStep = value; }
    double getProfileDistanceStep(ScanType type) const { return profileSetup(type).distanceStep; }
    void setProfileDistanceStep(ScanType type, double value) { profileSetup(type).distanceStep = value; }
    bool getProfileStopAtEnd(ScanType type) const { return profileSetup(type).stopAtEnd; }
    void setProfileStopAtEnd(ScanType type, bool value) { profileSetup(type).stopAtEnd = value; }
    double getProfileStartAngle(ScanType type) const { return profileSetup(type).startAngle; }
    void setProfileStartAngle(ScanType type, double value) { profileSetup(type).startAngle = value; }
    double getProfileEndAngle(ScanType type) const { return profileSetup(type).endAngle; }
    void setProfileEndAngle(ScanType type, double value) { profileSetup(type).endAngle = value; }
    // The parallel setup dialog passes it on as the tilt of the base profile when it looks for
    // listed parallels.
    double getProfileTilt(ScanType type) const { return profileSetup(type).tilt; }
    void setProfileTilt(ScanType type, double value) { profileSetup(type).tilt = value; }

    ParallelMode getParallelMode(ScanType type) const { return parallelSetup(type).mode; }
    void setParallelMode(ScanType type, ParallelMode value) { parallelSetup(type).mode = value; }
    // Metres from the station, kept as an offset in absolute mode too. A positive value lies at a
    // smaller stationing: 5 with the station at 100 means 95.
    double getParallelBegin(ScanType type) const { return parallelSetup(type).begin; }
    void setParallelBegin(ScanType type, double value) { parallelSetup(type).begin = value; }
    // May be smaller or greater than the begin, as the dialog's axis check sorts the two itself.
    double getParallelEnd(ScanType type) const { return parallelSetup(type).end; }
    void setParallelEnd(ScanType type, double value) { parallelSetup(type).end = value; }
    // Its sign is free; the dialog refuses a size below SmallestStep::kDistance, but only where
    // the interval field is shown.
    double getParallelInterval(ScanType type) const { return parallelSetup(type).interval; }
    void setParallelInterval(ScanType type, double value) { parallelSetup(type).interval = value; }
    double getParallelTolerance(ScanType type) const { return parallelSetup(type).tolerance; }
    void setParallelTolerance(ScanType type, double value) { parallelSetup(type).tolerance = value; }
    bool getParallelUseMeasCache(ScanType type) const { return parallelSetup(type).useMeasCache; }
    void setParallelUseMeasCache(ScanType type, bool value) { parallelSetup(type).useMeasCache = value; }
    bool getParallelBridgeGap(ScanType type) const { return parallelSetup(type).bridgeGap; }
    void setParallelBridgeGap(ScanType type, bool value) { parallelSetup(type).bridgeGap = value; }
    // The dialog checks it only with the gap bridged and the field shown; it must then be at least
    // SmallestStep::kDistance, so a negative value is refused.
    double getParallelGapSpacing(ScanType type) const { return parallelSetup(type).gapSpacing; }
    void setParallelGapSpacing(ScanType type, double value) { parallelSetup(type).gapSpacing = value; }

    TargetMode getStringTargetMode() const { return m_pData->stringSetup.targetMode; }
    void setStringTargetMode(TargetMode value) { m_pData->stringSetup.targetMode = value; }
    bool getStringEdmFlag() const { return m_pData->stringSetup.edmFlag; }
    void setStringEdmFlag(bool value) { m_pData->stringSetup.edmFlag = value; }
    const StringC& getStringReflectorName() const { return m_pData->stringSetup.reflectorName; }
    void setStringReflectorName(const StringC& value) { m_pData->stringSetup.reflectorName = value; }
    Correction getStringCorrectionType() const { return m_pData->stringSetup.correctionType; }
    void setStringCorrectionType(Correction value) { m_pData->stringSetup.correctionType = value; }
    double getStringCorrectionValue() const { return m_pData->stringSetup.correctionValue; }
    void setStringCorrectionValue(double value) { m_pData->stringSetup.correctionValue = value; }

    // The running scan
    int getPosNumber() const { return m_pData->volatileData.posNumber; }
    // Set by takeNextPosNumber, which also moves the next number on: with 73 given here, the next
    // becomes 74.
    void setPosNumber(int value) { m_pData->volatileData.posNumber = value; }
    int getMeasNumber() const { return m_pData->volatileData.measNumber; }
    void setMeasNumber(int value) { m_pData->volatileData.measNumber = value; }
    int getMeasInfoNumber() const { return m_pData->volatileData.measInfoNumber; }
    void setMeasInfoNumber(int value) { m_pData->volatileData.measInfoNumber = value; }
    int getPointNumber() const { return m_pData->volatileData.pointNumber; }
    void setPointNumber(int value) { m_pData->volatileData.pointNumber = value; }
    bool isMeasurementStarted() const { return m_pData->volatileData.measurementStarted; }
    void setMeasurementStarted(bool value) { m_pData->volatileData.measurementStarted = value; }
    bool isSinglePoint() const { return m_pData->volatileData.singlePoint; }
    void setSinglePoint(bool value) { m_pData->volatileData.singlePoint = value; }
    const StringC& getRemark() const { return m_pData->volatileData.remark; }
    void setRemark(const StringC& value) { m_pData->volatileData.remark = value; }
    // Writable through a const model, because the constness of the model does not reach through
    // m_pData.
    CTunnelPoint& getMeasuredTunnelPoint() const { return m_pData->volatileData.measuredTunnelPoint; }
    CPointCache& getPointCache() const { return m_pData->volatileData.pointCache; }
    // Emptied by CTalVeroController when the measuring controller ends, so its content does not
    // pass to the next one.
    CProfileCache& getProfileCache() const { return m_pData->volatileData.profileCache; }
    CMeasCache& getMeasCache() const { return m_pData->volatileData.measCache; }

private:
    // Created in the constructor and dereferenced by the accessors without a test, so it must stay
    // set. Being a unique_ptr, it also keeps the model from being copied.
    std::unique_ptr<CTalVeroModelData> m_pData;
    QDXApplicationsBusiness::ProjectHelper* m_projectHelper;
};

} // namespace QDXApplications
