/*
 * Builds the state that the whole plug-in shares and keeps its parts in step. The models of the
 * three applications work on one project helper, so a project set or restored here is the project
 * of them all. A new project also updates the remembered file name and stage, and then the context
 * of the labels. The settings of all parts travel in one versioned store, read in the order in
 * which they are written.
 */
#include "applications/framework/CMainModel.h"

#include "applications/framework/Version.h"
#include "applications/framework/storage/CDbAccess.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/setout/CSetoutModel.h"
#include "applications/setup/CSetupModel.h"
#include "business/project/ProjectPersistencyHelper.h"
#include "platform/base/ParseNumber.h"
#include "platform/base/PersistentStore.h"
#include "platform/gui/Hourglass.h"
#include "platform/instrument/SysInfo.h"
#include "platform/instrument/TpsFacade.h"

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

namespace
{

// Lower versions are ignored on reading and higher ones are accepted: a store of version 2 leaves
// the values in memory as they are, one of version 3 or 4 is read.
constexpr unsigned kStoreVersion = 3;

int numberOrZero(const StringC& text)
{
    return Utilities::ParseLeadingNumber<int>(text.ToStdString()).value_or(0);
}

} // namespace

// The sub-models receive the address of m_projectHelper. It is declared before them, so it is
// built earlier and destroyed later than they are; keep that order in the class.
CMainModel::CMainModel()
    : m_pTalVeroModel(std::make_unique<CTalVeroModel>(&m_projectHelper)),
      m_pSetoutModel(std::make_unique<CSetoutModel>(&m_projectHelper)),
      m_pSetupModel(std::make_unique<CSetupModel>(&m_projectHelper)),
      m_pDbAccess(std::make_unique<CDbAccess>())
{
    const TPI::InstrumentInfo& instrument = TpsFacade::GetInstance().GetInfo();
    m_instrumentNumber = numberOrZero(instrument.identification);
    m_instrumentData = instrument.sensorData;

    const ABL_Base::SysInfoC& system = *ABL_Base::GetSysInfo();
    m_systemNumber = numberOrZero(system.GetSystemText());
    m_deviceKind = system.GetDeviceKind();
}

// Defined here because the header only declares the sub-model types, and std::unique_ptr needs the
// complete types to delete them.
CMainModel::~CMainModel() = default;

GeoMath::DateTime CMainModel::getVersionDate()
{
    return GeoMath::ComposeDateTime(kVersionDate.year, kVersionDate.month, kVersionDate.day, 0, 0, 0);
}

bool CMainModel::calculateStationAxisPoint()
{
    CTunnelPoint& station = *getStationTunnelPoint();
    AxisPointCalculationResults results;
    if (!m_projectHelper.axisCalculatorHelper().tryCalculateAxisPointFullResults(getStationPoint(), results))
    {
        // Clears what an earlier station left, so that a failed calculation cannot pass for a
        // valid axis point.
        station.reset();
        return false;
    }
    results.radius = 0.0; // Only measured points keep a radius.
    station.setAxis(results);
    return true;
}

void CMainModel::setMeasConfigBackup(std::unique_ptr<MeasConfigBackup> backup)
{
    m_data.running.measConfigBackup = std::move(backup);
}

void CMainModel::setProject(const std::shared_ptr<Project>& project)
{
    if (!project)
        return resetProject();

    m_projectHelper.setProject(project);
    setProjectFileName(project->fileName());
    // The stage is asked of the helper, so the project has to be set there first.
    setConstructionStageId(m_projectHelper.currentConstructionStage()->id());
    updateLabelContext();
}

void CMainModel::resetProject()
{
    m_projectHelper.resetProject();
    updateLabelContext();
}

bool CMainModel::restoreLastProject()
{
    const GUI::HourglassC busy;
    const std::shared_ptr<Project> project = ProjectPersistencyHelper::loadProject(projectFileName().Wide());
    if (!project)
    {
        // Only the helper is reset. The remembered file name and stage id stay, so the next
        // restore tries the same project again.
        m_projectHelper.resetProject();
        writePersistentData();
        return false;
    }

    m_projectHelper.setProject(project);
    // A remembered stage that the project no longer contains is passed over, and the helper keeps
    // the stage it already has.
    if (const std::wstring& stage = constructionStageId().Wide();
        m_projectHelper.projectContainsConstructionStageId(stage))
        m_projectHelper.setCurrentConstructionStageById(stage);
    m_projectHelper.setCurrentStationingCalculationMode(runningStationingMode());
    updateLabelContext();
    return true;
}

void CMainModel::updateLabelContext()
{
    // Without an application mode, or without a project that comes from a project file, the labels
    // get an empty context. The check also guards the use of the current stage below.
    if (getApplicationMode() == ApplicationMode::None || !m_projectHelper.projectIsSet() ||
        m_projectHelper.projectSource() != ProjectSource::ProjectFile)
        return m_labelProvider.setContext({});

    m_labelProvider.setContext({m_projectHelper.projectSource(), m_projectHelper.currentHeadingType(),
                                m_projectHelper.currentConstructionStage()->calculationMode(),
                                runningStationingMode()});
}

void CMainModel::readPersistentData()
{
    // After a failed write the values in memory are newer than the store, and reading would undo
    // them.
    if (m_storeIsBehind)
        return;
    Common::PersistentStoreC store(kApplicationId);
    unsigned version = 0;
    if (!store.Exists() || !store.ReadVersion(version) || version < kStoreVersion)
        return;

    readMainRecord(store);
    m_pTalVeroModel->read(store);
    m_pSetoutModel->read(store);
    m_pSetupModel->read(store);
}

bool CMainModel::writePersistentData()
{
    Common::PersistentStoreC store(kApplicationId);
    store.WriteVersion(kStoreVersion);
    writeMainRecord(store);
    m_pTalVeroModel->write(store);
    m_pSetoutModel->write(store);
    m_pSetupModel->write(store);
    // The next write that succeeds clears the flag, and reading works again.
    m_storeIsBehind = !store.Commit();
    return !m_storeIsBehind;
}

// Every mode other than Setout takes the mode of profile scanning, None included.
StationingCalculationMode CMainModel::runningStationingMode() const
{
    return getApplicationMode() == ApplicationMode::Setout ? m_pSetoutModel->getStationingCalculationMode()
                                                           : m_pTalVeroModel->getStationingCalculationMode();
}

} // namespace QDXApplications
