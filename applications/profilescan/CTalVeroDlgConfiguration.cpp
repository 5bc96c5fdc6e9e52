/*
 * Lets the user edit the general settings of profile scanning, with the model as the store behind
 * the fields. The constructor builds the controls once, each activation adapts them to the current
 * project, Refresh copies the model into the fields and StoreValues copies them back. The
 * calculation mode is the exception: it is read from the project's construction stage, shown
 * read-only and not stored. Values go into the model unchecked, and the controller corrects the
 * position number after the dialog is confirmed.
 */
#include "applications/profilescan/CTalVeroDlgConfiguration.h"

#include "applications/framework/ApplicationCodes.h"
#include "applications/framework/dialogs/CommonSettings.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"

namespace QDXApplications
{

namespace
{

namespace Field
{
enum : int
{
    SetupMode = 1,
    ScanType,
    Surveyor,
    NextPosNumber,
    StationingMode,
    CalculationMode,
    MeasureMode,
    MeasOption,
    IgnoreDistanceErrors
};
} // namespace Field

} // namespace

CTalVeroDlgConfiguration::CTalVeroDlgConfiguration(CMainModel* model)
    : CDialogBaseStandard(model, Text::ScanSettingsTitle)
{
    createControls();
}

void CTalVeroDlgConfiguration::createControls()
{
    const CLabelProvider& labels = *getLabelProvider();
    m_setupMode = createSetupModeControl(*this, Field::SetupMode);
    // Built without items, as the choice depends on the heading; updateControls fills them in.
    m_scanType = createComboboxControl(*this, Text::Method, Field::ScanType);
    m_surveyor = createTextControl(*this, Text::Surveyor, Field::Surveyor);
    m_nextPosNumber = createIntegerControl(*this, Text::NextPositionNumber, Field::NextPosNumber);
    m_stationingMode = createStationingModeControl(*this, labels, Field::StationingMode);
    m_calculationMode = createReadOnlyTextControl(*this, labels.calculationModeCaption(), Field::CalculationMode);
    m_measureMode = createComboboxControl(*this, Text::MeasureMode, Field::MeasureMode,
                                          {{MeasureMode::Fast, Text::MeasureModeFast},
                                           {MeasureMode::Standard, Text::MeasureModeStandard},
                                           {MeasureMode::StandardWithLaser, Text::MeasureModeWithLaser}});
    m_measOption = createBooleanControl(*this, Text::MeasurementOption, Field::MeasOption, Text::On, Text::Off);
    m_ignoreDistanceErrors = createBooleanControl(*this, Text::IgnoreDistanceErrors, Field::IgnoreDistanceErrors);
}

void CTalVeroDlgConfiguration::OnActivate()
{
    // Fills in the scan types before the base class activates the dialog, and does so on each
    // activation because the project may have changed since.
    updateControls();
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgConfiguration::updateControls()
{
    const QDXApplicationsBusiness::ProjectHelper& project = *getProjectHelper();
    // Without a project this is false, so the vertical item gets true then as well; only a shaft
    // heading gives it false.
    const bool shaft = isShaftHeading(project);
    m_scanType->setItems({{ScanType::Vertical, Text::ScanTypeVertical, !shaft},
                          {ScanType::Horizontal, Text::ScanTypeHorizontal},
                          {ScanType::String, Text::ScanTypeString}});
    // isShaftHeading is false without a project too, so the second test is still needed before the
    // construction stage is dereferenced.
    if (!shaft && project.projectIsSet())
        m_calculationMode->setText(
            getLabelProvider()->calculationModeText(project.currentConstructionStage()->calculationMode()));
}

void CTalVeroDlgConfiguration::Refresh()
{
    const CTalVeroModel* scan = getTalVeroModel();
    if (!HALTools::Verify(scan, "pPS"))
        return;
    m_setupMode->setValue(scan->getSetupMode());
    m_scanType->setValue(scan->getScanType());
    m_surveyor->setText(scan->getSurveyor());
    m_nextPosNumber->setValue(scan->getNextPosNumber());
    m_stationingMode->setValue(scan->getStationingCalculationMode());
    m_measureMode->setValue(scan->getMeasureMode());
    m_measOption->setValue(scan->getMeasBoolOption());
    m_ignoreDistanceErrors->setValue(scan->getIgnoreDistanceErrors());
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F4, Text::Info}});
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgConfiguration::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CTalVeroModel* scan = getTalVeroModel();
    if (!HALTools::Verify(scan, "pPS"))
        return;
    scan->setSetupMode(m_setupMode->value<CTalVeroModel::SetupMode>());
    scan->setScanType(m_scanType->value<ScanType>());
    scan->setSurveyor(m_surveyor->text());
    // Stored as typed: with 50 entered and 72 the highest number in the job, refreshNextPosNumber
    // later makes it 73.
    scan->setNextPosNumber(m_nextPosNumber->value());
    scan->setStationingCalculationMode(m_stationingMode->value<CTalVeroModel::StationingMode>());
    scan->setMeasureMode(m_measureMode->value<MeasureMode>());
    scan->setMeasBoolOption(m_measOption->value());
    scan->setIgnoreDistanceErrors(m_ignoreDistanceErrors->value());
}

void CTalVeroDlgConfiguration::OnF4()
{
    // The controller handles only a confirmed result itself and passes this one to its base class.
    Close(kResultInformation);
}

} // namespace QDXApplications
