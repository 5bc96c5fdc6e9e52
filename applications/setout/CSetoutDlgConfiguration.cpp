/*
 * Lets the surveyor choose the setup mode and the stationing mode, and shows the calculation mode
 * of the current construction stage beside them. OnInit creates the controls, Refresh fills them
 * from CSetoutModel and the project, and StoreValues writes the two choices back. The calculation
 * mode is only read.
 */
#include "applications/setout/CSetoutDlgConfiguration.h"

#include "applications/framework/ApplicationCodes.h"
#include "applications/framework/dialogs/CommonSettings.h"
#include "applications/setout/CSetoutModel.h"

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;

namespace
{

namespace Field
{
enum : int
{
    PositioningMode = 1,
    StationingMode = 2,
    CalculationMode = 3
};
} // namespace Field

} // namespace

CSetoutDlgConfiguration::CSetoutDlgConfiguration(CMainModel* model)
    : CDialogBaseStandard(model, Text::SetoutSettingsTitle)
{
}

void CSetoutDlgConfiguration::OnInit()
{
    CDialogBaseStandard::OnInit();
    const CLabelProvider& labels = *getLabelProvider();
    m_positioningMode = createSetupModeControl(*this, Field::PositioningMode);
    m_stationingMode = createStationingModeControl(*this, labels, Field::StationingMode);
    m_calculationMode = createReadOnlyTextControl(*this, labels.calculationModeCaption(), Field::CalculationMode);
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F4, Text::Info}});
}

void CSetoutDlgConfiguration::Refresh()
{
    m_positioningMode->setValue(getSetoutModel()->getPositioningMode());
    m_stationingMode->setValue(getSetoutModel()->getStationingCalculationMode());
    // Project and stage may have changed since the last showing.
    showCalculationMode();
    CDialogBaseStandard::Refresh();
}

// The project is checked first, because the heading type and the stage are asked only of a project
// that is set. In a shaft the line is hidden as well.
void CSetoutDlgConfiguration::showCalculationMode()
{
    const ProjectHelper& project = *getProjectHelper();
    if (!project.projectIsSet() || project.currentHeadingType() == HeadingType::Shaft)
        return m_calculationMode->hide();
    m_calculationMode->setText(
        getLabelProvider()->calculationModeText(project.currentConstructionStage()->calculationMode()));
    m_calculationMode->show();
}

void CSetoutDlgConfiguration::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    getSetoutModel()->setPositioningMode(m_positioningMode->value<CSetoutModel::PositioningMode>());
    getSetoutModel()->setStationingCalculationMode(m_stationingMode->value<CSetoutModel::StationingMode>());
}

// CSetoutController does not take this result as the end of the configuration: it leaves it to its
// base class and applies no settings.
void CSetoutDlgConfiguration::OnF4()
{
    Close(kResultInformation);
}

} // namespace QDXApplications
