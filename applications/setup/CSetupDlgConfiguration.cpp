/*
 * Builds the settings dialog of the station setup and moves values between its controls and
 * CSetupModel. Refresh copies the model to the controls and StoreValues copies the controls back,
 * except for the reflector, which only a finished choice changes. The change handlers store first,
 * let applyMeasConfig correct settings that exclude each other, then refresh, so the screen shows
 * the corrected model.
 */
#include "applications/setup/CSetupDlgConfiguration.h"

#include "applications/setup/CSetupModel.h"

namespace QDXApplications
{

using QDXApplicationsData::TEdmKind;

namespace
{

namespace Field
{
enum : int
{
    AutomaticMode = 1,
    MeasMode = 2,
    Reflector = 3,
    NumberOfPoints = 4,
    TwoFaces = 5,
    CoordTolerance = 6,
    OriTolerance = 7
};
} // namespace Field

// Both bounds are inclusive, so the list offers 3, 4, 5, 6, 7 and 8.
constexpr int kFewestTargets = 3;
constexpr int kMostTargets = 8;

} // namespace

CSetupDlgConfiguration::CSetupDlgConfiguration(CMainModel* model) : CDialogBaseStandard(model, Text::SetupSettingsTitle)
{
    createControls();
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F3, Text::ChooseReflector}});
}

void CSetupDlgConfiguration::createControls()
{
    m_automaticMode = createBooleanControl(*this, Text::Aiming, Field::AutomaticMode, Text::Automatic, Text::Manual);
    m_measMode = CReflectorChoice::createTargetControl(*this, Field::MeasMode);
    m_reflector = CReflectorChoice::createReflectorControl(*this, Field::Reflector);
    m_numberOfPoints = createComboboxControl(*this, Text::NumberOfPoints, Field::NumberOfPoints);
    // The count doubles as the item's value, so the model's number selects its entry without
    // conversion.
    for (int count = kFewestTargets; count <= kMostTargets; ++count)
        m_numberOfPoints->addItem(count, StringC::Format("%d", count));
    m_twoFaces = createBooleanControl(*this, Text::MeasureTwoFaces, Field::TwoFaces);
    m_coordTolerance = createToleranceControl(*this, Text::CoordinateTolerance, Field::CoordTolerance);
    m_oriTolerance = createAngleToleranceControl(*this, Text::OrientationTolerance, Field::OriTolerance);
}

void CSetupDlgConfiguration::OnActivate()
{
    // Attached per activation and detached in OnDeactivate, so changes made outside that span do
    // not reach the handlers.
    m_automaticMode->attachChangeObserver(m_automaticModeObserver);
    m_measMode->attachChangeObserver(m_measModeObserver);
    CDialogBaseStandard::OnActivate();
}

void CSetupDlgConfiguration::OnDeactivate()
{
    m_automaticModeObserver.Detach();
    m_measModeObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CSetupDlgConfiguration::Refresh()
{
    const CSetupModel& model = *getSetupModel();
    const bool automatic = model.getAutomaticMode();
    const bool withPrism = model.getMeasMode() == TEdmKind::Prism;

    m_automaticMode->setValue(automatic);
    // Automatic aiming shows Prism whatever the model holds, and StoreValues then writes that
    // shown value back.
    m_measMode->setValue(automatic ? TEdmKind::Prism : model.getMeasMode());
    m_measMode->setApplies(!automatic);
    CReflectorChoice::showReflector(*m_reflector, model.getMeasMode(), model.getReflector());
    m_numberOfPoints->setValue(model.getNumberOfPoints());
    m_twoFaces->setValue(withPrism && model.getMeasureTwoFaces());
    m_twoFaces->setApplies(withPrism);
    m_coordTolerance->setValue(model.getCoordTolerance());
    m_oriTolerance->setValue(model.getOriTolerance());
    CDialogBaseStandard::Refresh();
}

void CSetupDlgConfiguration::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CSetupModel& model = *getSetupModel();
    model.setAutomaticMode(m_automaticMode->value());
    model.setMeasMode(m_measMode->value<TEdmKind::Type>());
    model.setNumberOfPoints(m_numberOfPoints->value());
    model.setMeasureTwoFaces(m_twoFaces->value());
    model.setCoordTolerance(m_coordTolerance->value());
    model.setOriTolerance(m_oriTolerance->value());
}

void CSetupDlgConfiguration::OnF3()
{
    // The handler that receives the choice ends in Refresh, which reloads the controls from the
    // model; a tolerance typed but not stored by then would be lost.
    StoreValues();
    m_reflectorChoice.choose();
}

void CSetupDlgConfiguration::onAutomaticModeChanged()
{
    StoreValues();
    // Switching to manual leaves target and face settings as they are, so there is nothing to
    // correct or apply.
    if (getSetupModel()->getAutomaticMode())
        applyMeasConfig();
    Refresh();
}

void CSetupDlgConfiguration::onMeasModeChanged()
{
    StoreValues();
    applyMeasConfig();
    Refresh();
}

void CSetupDlgConfiguration::onReflectorChosen(const std::optional<StringC>& prism)
{
    // No prism means measuring without a reflector; the model keeps the old reflector name. With
    // automatic aiming on, applyMeasConfig turns the mode back to Prism.
    if (prism)
        getSetupModel()->setReflector(*prism);
    else
        getSetupModel()->setMeasMode(TEdmKind::Reflectorless);
    applyMeasConfig();
    Refresh();
}

void CSetupDlgConfiguration::applyMeasConfig()
{
    // Only a prism can be searched for, or found again in the other face.
    CSetupModel& model = *getSetupModel();
    // This must precede the two-face check. With automatic aiming, Reflectorless and two faces
    // set, the mode becomes Prism here and two faces survive; in the reverse order they would be
    // cleared first.
    if (model.getAutomaticMode())
        model.setMeasMode(TEdmKind::Prism);
    if (model.getMeasMode() != TEdmKind::Prism)
        model.setMeasureTwoFaces(false);
    CReflectorChoice::applyMeasConfig(model.getMeasMode());
}

} // namespace QDXApplications
