#include "applications/setout/CSetoutController.h"

#include "applications/framework/pointselection/CPointSelectionController.h"
#include "applications/setout/CSetoutDlgConfiguration.h"
#include "applications/setout/CSetoutMenu.h"
#include "applications/setout/CSetoutModel.h"
#include "applications/setout/SetoutLog.h"
#include "applications/setout/dialogs/CSetoutDlgJobConfiguration.h"
#include "applications/setout/dialogs/CSetoutDlgJobInit.h"
#include "applications/setout/measuring/CSetoutMeasControllerJob.h"
#include "applications/setup/CSetupController.h"

namespace QDXApplications
{

using namespace QDXApplicationsData;

namespace
{

namespace Dialog
{
enum : int
{
    JobInit = 4,
    JobConfiguration = 5
};
} // namespace Dialog

namespace Child
{
enum : int
{
    Measuring = CSetoutMeasControllerJob::kId,
    PointSelection = 3,
    Setup = 4
};
} // namespace Child

} // namespace

CSetoutController::CSetoutController(CMainModel* model) : CApplicationControllerBase(model, Child::Setup) {}

CSetoutController::~CSetoutController() = default;

void CSetoutController::OnActivate()
{
    CApplicationControllerBase::OnActivate();
    CMainModel* model = getMainModel();
    model->readPersistentData();
    model->restoreLastProject();
    getProjectHelper()->setCurrentStationingCalculationMode(getSetoutModel()->getStationingCalculationMode());
    createDialogs();
    openMenu(std::make_unique<CSetoutMenu>(model), std::make_unique<CSetoutDlgConfiguration>(model));
}

void CSetoutController::createDialogs()
{
    addDialog<CSetoutDlgJobInit>(Dialog::JobInit);
    addDialog<CSetoutDlgJobConfiguration>(Dialog::JobConfiguration);
}

TPosMethod::Type CSetoutController::setupMode() const
{
    return getSetoutModel()->getPositioningMode();
}

std::unique_ptr<GUI::ControllerC> CSetoutController::createSetupController()
{
    return std::make_unique<CSetupController>(getMainModel(), Application::Setout);
}

void CSetoutController::OnDialogClosed(int dialogId, int result)
{
    if (dialogId == kConfigurationDialog && result != kResultInformation)
        return onConfigurationClosed(result);

    switch (dialogId)
    {
    case Dialog::JobInit:
        return onJobInitClosed(result);
    case Dialog::JobConfiguration:
        if (result == GUI::Result::Confirm)
            getMainModel()->writePersistentData();
        return SetActiveDialog(Dialog::JobInit);
    default:
        CApplicationControllerBase::OnDialogClosed(dialogId, result);
    }
}

void CSetoutController::onConfigurationClosed(int result)
{
    if (result == GUI::Result::Confirm)
        applyConfiguration();
    showMenu();
}

void CSetoutController::applyConfiguration()
{
    getSetoutModel()->enableLog(true);
    logSetoutConfiguration(*getMainModel());
    applySettings(getSetoutModel()->getStationingCalculationMode());
}

void CSetoutController::startJob()
{
    if (requireProject())
        SetActiveDialog(Dialog::JobInit);
    else
        showMenu();
}

void CSetoutController::onJobInitClosed(int result)
{
    switch (result)
    {
    case GUI::Result::Confirm:
        getMainModel()->writePersistentData();
        return startMeasuring();
    case CSetoutDlgJobInit::kResultConfigure:
        return SetActiveDialog(Dialog::JobConfiguration);
    case CSetoutDlgJobInit::kResultChoosePoint1:
    case CSetoutDlgJobInit::kResultChoosePoint2:
        m_selectingPoint2 = result == CSetoutDlgJobInit::kResultChoosePoint2;
        m_pointSelection = &startChild<CPointSelectionController>(Child::PointSelection);
        return;
    default:
        showMenu();
    }
}

void CSetoutController::startMeasuring()
{
    m_job = std::make_unique<CSOMeasJob>();
    m_job->init(getMainModel());
    logSetoutJobStart(*getMainModel());

    const bool prismMode = m_job->getJobConfig().getMeasKind() == TEdmKind::Prism;
    startChild<CSetoutMeasControllerJob>(Child::Measuring, *m_job, prismMode);
}

void CSetoutController::OnChildControllerEnded(int childId, int result)
{
    if (childId == Child::Measuring)
        takeOverDesign();
    else if (childId == Child::PointSelection)
        takeOverSelectedPoint();
    else
        return CApplicationControllerBase::OnChildControllerEnded(childId, result);

    // This stores the settings, and so comes after what they are to hold.
    deleteEndedChild(childId);
    m_job.reset();
    m_pointSelection = nullptr;
    SetActiveDialog(Dialog::JobInit);
}

void CSetoutController::takeOverDesign()
{
    // The job data holds what the surveyor typed for every type, and the types share fields: a stationing, both
    // offsets, and point 1, which is the design of a job by coordinates, the start of a line and, by its height, the
    // design height of a job by height. Only a job's two fixed values go back, as its series stepped them; its free
    // value is where it met the rock, which is no one's design.
    CSetoutModel& model = *getSetoutModel();
    const CTunnelPoint& design = m_job->getDesignTunnelPoint();
    switch (m_job->getStandaloneJobType())
    {
    case StandaloneJobType::StationingAndOffset2:
        model.setDesignStationing(design.stationing());
        model.setDesignAxisOffset2(design.axisOffset2());
        break;
    case StandaloneJobType::StationingAndHeight:
    {
        model.setDesignStationing(design.stationing());
        CSetoutModel::ENHPoint point1 = model.getPoint1();
        point1.height = m_job->getDesignPoint().height;
        model.setPoint1(point1);
        break;
    }
    case StandaloneJobType::StationingAndOffset1:
        model.setDesignStationing(design.stationing());
        model.setDesignAxisOffset1(design.axisOffset1());
        break;
    case StandaloneJobType::AxisOffsets:
        model.setDesignAxisOffset1(design.axisOffset1());
        model.setDesignAxisOffset2(design.axisOffset2());
        break;
    case StandaloneJobType::EastAndNorth:
        // It knows no series, and the height of its point is that of the rock.
        break;
    case StandaloneJobType::LineOffsets:
        model.setLineOffset1(m_job->getLineOffset1());
        model.setLineOffset2(m_job->getLineOffset2());
        break;
    }
    // The stored settings keep the height of the last design point, as they always have. It is no typed value, and
    // nothing reads it back.
    model.setDesignHeight(m_job->getDesignPoint().height);
}

void CSetoutController::takeOverSelectedPoint()
{
    if (!m_pointSelection->isPointSelected())
        return;
    if (m_selectingPoint2)
        getSetoutModel()->setPoint2(m_pointSelection->getSelectedPoint());
    else
        getSetoutModel()->setPoint1(m_pointSelection->getSelectedPoint());
}

} // namespace QDXApplications
