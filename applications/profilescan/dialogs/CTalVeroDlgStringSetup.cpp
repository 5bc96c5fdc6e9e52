/*
 * Edits the target, measuring method and correction for string points, all held in the model.
 * Changing the target mode or the correction type first stores every field and then refreshes, so
 * that dependent fields follow without losing other input. Target changes, whether made in the
 * list or by choosing a reflector with F3, end in applyTarget, which configures the measurement
 * before the dialog is refreshed.
 */
#include "applications/profilescan/dialogs/CTalVeroDlgStringSetup.h"

#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

using QDXApplicationsData::TCorrection;
using QDXApplicationsData::TEdmKind;

namespace
{

namespace Field
{
enum : int
{
    TargetMode = 1,
    Continuous,
    Reflector,
    CorrectionType,
    CorrectionValue
};
} // namespace Field

} // namespace

CTalVeroDlgStringSetup::CTalVeroDlgStringSetup(CMainModel* model) : CDialogBaseStandard(model, Text::StringSetupTitle)
{
    createControls();
}

void CTalVeroDlgStringSetup::createControls()
{
    m_targetMode = CReflectorChoice::createTargetControl(*this, Field::TargetMode, /*always=*/true);
    m_continuous =
        createBooleanControl(*this, Text::Method, Field::Continuous, Text::ContinuousMeasuring, Text::SingleMeasuring);
    m_reflector = CReflectorChoice::createReflectorControl(*this, Field::Reflector);
    m_correctionType = createComboboxControl(*this, Text::CorrectionType, Field::CorrectionType,
                                             {{TCorrection::Vertical, Text::CorrectionVertical},
                                              {TCorrection::Radial, Text::CorrectionRadial},
                                              {TCorrection::None, Text::CorrectionNone}});
    m_correctionValue = createDistanceControl(*this, Text::CorrectionValue, Field::CorrectionValue);
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F3, Text::ChooseReflector}});
}

void CTalVeroDlgStringSetup::OnActivate()
{
    // Both observers are attached only while the dialog is active; OnDeactivate detaches them
    // again.
    m_targetMode->attachChangeObserver(m_targetModeObserver);
    m_correctionType->attachChangeObserver(m_correctionTypeObserver);
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgStringSetup::OnDeactivate()
{
    m_targetModeObserver.Detach();
    m_correctionTypeObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CTalVeroDlgStringSetup::Refresh()
{
    CDialogBaseStandard::Refresh();
    const CTalVeroModel& scan = *getTalVeroModel();
    m_targetMode->setValue(scan.getStringTargetMode());
    m_continuous->setValue(scan.getStringEdmFlag());
    // The reflector shown depends on the target mode as well as on the stored name.
    CReflectorChoice::showReflector(*m_reflector, scan.getStringTargetMode(), scan.getStringReflectorName());
    m_correctionType->setValue(scan.getStringCorrectionType());
    m_correctionValue->setValue(scan.getStringCorrectionValue());
    // Without a correction the value has no meaning, so its field is marked as not applying; the
    // stored value itself is kept.
    m_correctionValue->setApplies(scan.getStringCorrectionType() != TCorrection::None);
}

void CTalVeroDlgStringSetup::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CTalVeroModel& scan = *getTalVeroModel();
    // The reflector name is not written here: its field only displays it, and onReflectorChosen is
    // what sets it.
    scan.setStringTargetMode(m_targetMode->value<TEdmKind::Type>());
    scan.setStringEdmFlag(m_continuous->value());
    scan.setStringCorrectionType(m_correctionType->value<TCorrection::Type>());
    scan.setStringCorrectionValue(m_correctionValue->value());
}

void CTalVeroDlgStringSetup::onTargetModeChanged()
{
    StoreValues();
    applyTarget();
}

void CTalVeroDlgStringSetup::onCorrectionTypeChanged()
{
    // Refresh reads the correction type from the model to decide whether the value applies, so the
    // new type must be stored before.
    StoreValues();
    Refresh();
}

void CTalVeroDlgStringSetup::OnF3()
{
    // The choice ends in a Refresh through onReflectorChosen, which would drop input not stored by
    // then.
    StoreValues();
    m_reflectorChoice.choose();
}

void CTalVeroDlgStringSetup::onReflectorChosen(const std::optional<StringC>& prism)
{
    // No prism means measuring without a reflector: the target mode changes and the stored
    // reflector name stays.
    if (prism)
        getTalVeroModel()->setStringReflectorName(*prism);
    else
        getTalVeroModel()->setStringTargetMode(TEdmKind::Reflectorless);
    applyTarget();
}

void CTalVeroDlgStringSetup::applyTarget()
{
    // Uses the mode in the model, so both callers have to update the model first.
    CReflectorChoice::applyMeasConfig(getTalVeroModel()->getStringTargetMode());
    Refresh();
}

} // namespace QDXApplications
