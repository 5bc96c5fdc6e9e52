#pragma once

#include "applications/framework/CMainModelData.h"
#include "applications/framework/dialogs/CLabelProvider.h"
#include "business/project/ProjectHelper.h"
#include "platform/base/DateTime.h"
#include "platform/gui/Model.h"
#include "platform/instrument/Instrument.h"

namespace QDXApplications
{

class CDbAccess;
class CSetoutModel;
class CSetupModel;
class CTalVeroModel;

/// The one model of the plug-in, which every controller and dialog reaches. Make it with std::make_shared.
///
/// Its parts live as long as it does: none of the pointers to them is ever null.
class CMainModel : public GUI::ModelC
{
public:
    using ENHPoint = QDX::Calculations::ENHPoint;
    using MeasConfigBackup = QDXApplicationsBusiness::TpsMeasConfigBackup;

    CMainModel();
    ~CMainModel() override;

    CTalVeroModel* getTalVeroModel() { return m_pTalVeroModel.get(); }
    CSetoutModel* getSetoutModel() { return m_pSetoutModel.get(); }
    CSetupModel* getSetupModel() { return m_pSetupModel.get(); }
    CDbAccess* getDbAccess() { return m_pDbAccess.get(); }
    QDXApplicationsBusiness::ProjectHelper* getProjectHelper() { return &m_projectHelper; }
    CLabelProvider* getLabelProvider() { return &m_labelProvider; }

    static GeoMath::DateTime getVersionDate();
    /// 0 when the instrument's identification is no number, as is the system number.
    int getInstrumentNumber() const { return m_instrumentNumber; }
    SDI::RaradiVizuC getInstrumentData() const { return m_instrumentData; }
    int getSystemNumber() const { return m_systemNumber; }
    TPI::DeviceKind getDeviceKind() const { return m_deviceKind; }

    ApplicationMode getApplicationMode() const { return m_data.running.applicationMode; }
    void setApplicationMode(ApplicationMode mode) { m_data.running.applicationMode = mode; }

    ENHPoint getMeasuredPoint() const { return m_data.running.measuredPoint; }
    void setMeasuredPoint(const ENHPoint& point) { m_data.running.measuredPoint = point; }
    bool isMeasuredPointValid() const { return m_data.running.measuredPointValid; }
    void setMeasuredPointValid(bool valid) { m_data.running.measuredPointValid = valid; }

    /// The centre of the telescope: the instrument height is included.
    ENHPoint getStationPoint() const { return m_data.running.stationPoint; }
    void setStationPoint(const ENHPoint& point) { m_data.running.stationPoint = point; }
    float getInstrumentHeight() const { return m_data.running.instrumentHeight; }
    void setInstrumentHeight(float height) { m_data.running.instrumentHeight = height; }
    /// Known when it is axis-valid.
    CTunnelPoint* getStationTunnelPoint() { return &m_data.running.stationTunnelPoint; }
    /// Places the station point on the axis. False, with the tunnel point reset, when the axis does not pass it.
    /// Throws without a project.
    bool calculateStationAxisPoint();

    bool hasMeasConfigBackup() const { return getMeasConfigBackup() != nullptr; }
    const MeasConfigBackup* getMeasConfigBackup() const { return m_data.running.measConfigBackup.get(); }
    void setMeasConfigBackup(std::unique_ptr<MeasConfigBackup> backup);

    /// Makes its first stage current and remembers both for the next start. An empty pointer resets the project.
    void setProject(const std::shared_ptr<QDXApplicationsBusiness::Project>& project);
    /// The remembered file name stays.
    void resetProject();
    /// Loads the remembered project and stage, in the stationing mode of the running application. When that fails
    /// there is no project, and nothing is shown.
    bool restoreLastProject();
    /// To be called after every change of project, stage or stationing mode.
    void updateLabelContext();

    const StringC& projectFileName() const { return m_data.stored.projectFileName; }
    void setProjectFileName(const StringC& name) { m_data.stored.projectFileName = name; }
    const StringC& constructionStageId() const { return m_data.stored.constructionStageId; }
    void setConstructionStageId(const StringC& id) { m_data.stored.constructionStageId = id; }
    const StringC& spareText() const { return m_data.stored.spareText; }
    void setSpareText(const StringC& text) { m_data.stored.spareText = text; }

    /// Reads the settings of all applications. A store that is missing, damaged or too old changes nothing; nor does
    /// one that the last write failed to replace.
    void readPersistentData();
    /// False when the settings could not be stored; the earlier ones are then whole.
    bool writePersistentData();
    void readMainRecord(CPI::ConfigSetArchiveC& store) { m_data.stored.read(store); }
    void writeMainRecord(CPI::ConfigSetArchiveC& store) const { m_data.stored.write(store); }

private:
    QDXApplicationsBusiness::StationingCalculationMode runningStationingMode() const;

    int m_instrumentNumber = 0;
    SDI::RaradiVizuC m_instrumentData;
    int m_systemNumber = 0;
    TPI::DeviceKind m_deviceKind = TPI::DeviceKind::Unknown;

    CMainModelData m_data;
    bool m_storeIsBehind = false;
    QDXApplicationsBusiness::ProjectHelper m_projectHelper;
    CLabelProvider m_labelProvider;
    std::unique_ptr<CTalVeroModel> m_pTalVeroModel;
    std::unique_ptr<CSetoutModel> m_pSetoutModel;
    std::unique_ptr<CSetupModel> m_pSetupModel;
    std::unique_ptr<CDbAccess> m_pDbAccess;
};

} // namespace QDXApplications
