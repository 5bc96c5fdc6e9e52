/*
 * Edits the step settings of one scan type, which live in the model: Refresh copies them into the
 * fields and StoreValues copies the fields back. The step mode in the model decides whether the
 * angle step or the distance step is shown, so a new mode must be stored before the fields are
 * arranged again. The id of the focused field is remembered, because F2 is offered, and writes a
 * telescope angle, only on the start and end angle. F1 closes the dialog only if the stored step
 * advances the profile.
 */
#include "applications/profilescan/dialogs/CTalVeroDlgProfileSetup.h"

#include "applications/framework/controllers/CMeasControllerBase.h"
#include "applications/framework/dialogs/CMessageDialog.h"
#include "applications/profilescan/CTalVeroModel.h"

namespace QDXApplications
{

namespace
{

namespace Field
{
// These ids are what OnFocusCtrl receives and what m_currentField is compared with, so each field
// needs its own.
enum : int
{
    StepMode = 1,
    AngleStep,
    DistanceStep,
    Direction,
    StopAtEnd,
    StartAngle,
    EndAngle
};
} // namespace Field

} // namespace

CTalVeroDlgProfileSetup::CTalVeroDlgProfileSetup(CMainModel* model, ScanType scanType,
                                                 const CMeasControllerBase& controller)
    : CDialogBaseStandard(model), m_currentField(Field::StepMode), m_scanType(scanType), m_controller(controller)
{
    // Any other scan type leaves the title unset here.
    if (scanType == ScanType::Vertical)
        SetTitle(tokenText(Text::VerticalSetupTitle));
    else if (scanType == ScanType::Horizontal)
        SetTitle(tokenText(Text::HorizontalSetupTitle));
    // Needs m_currentField, since createControls ends by setting the function keys, which depend
    // on it.
    createControls();
}

void CTalVeroDlgProfileSetup::createControls()
{
    m_stepMode = createComboboxControl(*this, Text::StepBy, Field::StepMode,
                                       {{StepMode::Angle, Text::Angle}, {StepMode::Distance, Text::Distance}});
    m_angleStep = createAngleControl(*this, Text::AngleStep, Field::AngleStep);
    m_distanceStep = createDistanceControl(*this, Text::DistanceStep, Field::DistanceStep);
    m_direction = createComboboxControl(
        *this, Text::StepDirection, Field::Direction,
        {{StepDirection::Increasing, Text::IncreasingAngles}, {StepDirection::Decreasing, Text::DecreasingAngles}});
    m_stopAtEnd = createBooleanControl(*this, Text::StopAtEnd, Field::StopAtEnd);
    m_startAngle = createAngleControl(*this, Text::StartAngle, Field::StartAngle);
    m_endAngle = createAngleControl(*this, Text::EndAngle, Field::EndAngle);
    setFunctionKeys();
}

void CTalVeroDlgProfileSetup::updateControls()
{
    // Read from the model, not from the combobox, so callers store a changed mode first.
    const bool byAngle = setup().stepMode == StepMode::Angle;
    arrangeControls({m_stepMode,
                     {m_angleStep, byAngle},
                     {m_distanceStep, !byAngle},
                     m_direction,
                     m_stopAtEnd,
                     m_startAngle,
                     m_endAngle});
    m_stepMode->update();
    setFunctionKeys();
}

void CTalVeroDlgProfileSetup::setFunctionKeys()
{
    // F2 has a target only while one of the two limit angles has the focus.
    const bool onLimit = m_currentField == Field::StartAngle || m_currentField == Field::EndAngle;
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F2, Text::TakeReading, onLimit}});
}

void CTalVeroDlgProfileSetup::OnActivate()
{
    // Arranges the fields for the stored mode before the observer is attached, so nothing done
    // here can come back through onStepModeChanged.
    updateControls();
    m_stepMode->attachChangeObserver(m_stepModeObserver);
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgProfileSetup::OnDeactivate()
{
    m_stepModeObserver.Detach();
    CDialogBaseStandard::OnDeactivate();
}

void CTalVeroDlgProfileSetup::OnFocusCtrl(int ctrlId)
{
    // Both F2's availability and its target follow the focus, so the keys are set again on each
    // move.
    m_currentField = ctrlId;
    setFunctionKeys();
}

void CTalVeroDlgProfileSetup::Refresh()
{
    const CTalVeroProfileSetupUser& profile = setup();
    m_stepMode->setValue(profile.stepMode);
    m_angleStep->setValue(profile.angleStep);
    m_distanceStep->setValue(profile.distanceStep);
    m_direction->setValue(profile.direction);
    m_stopAtEnd->setValue(profile.stopAtEnd);
    m_startAngle->setValue(profile.startAngle);
    m_endAngle->setValue(profile.endAngle);
    setFunctionKeys();
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgProfileSetup::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    CTalVeroProfileSetupUser& profile = setup();
    profile.stepMode = m_stepMode->value<StepMode>();
    profile.angleStep = m_angleStep->value();
    profile.distanceStep = m_distanceStep->value();
    profile.direction = m_direction->value<StepDirection>();
    profile.stopAtEnd = m_stopAtEnd->value();
    profile.startAngle = m_startAngle->value();
    profile.endAngle = m_endAngle->value();
}

void CTalVeroDlgProfileSetup::onStepModeChanged(int event)
{
    if (event != GUI::Event::ValueChanged)
        return;
    // The order matters: storing first gives updateControls the new mode and keeps values typed in
    // other fields, which Refresh would otherwise overwrite with the older ones from the model.
    StoreValues();
    updateControls();
    Refresh();
}

void CTalVeroDlgProfileSetup::OnF1()
{
    // A copy, not a reference, because StoreValues overwrites the settings in place and the old
    // step may be needed again.
    const CTalVeroProfileSetupUser before = setup();
    StoreValues();
    if (setup().advances())
        return Close(GUI::Result::Confirm);
    // Only the step is refused: the angles and the rest that were typed with it are kept.
    CTalVeroProfileSetupUser& profile = setup();
    // Puts back only the step of the chosen mode. If the distance step was 0.10 and 0 was typed,
    // the model holds 0.10 again while a start angle typed at the same time stays stored.
    if (profile.stepMode == StepMode::Distance)
        profile.distanceStep = before.distanceStep;
    else
        profile.angleStep = before.angleStep;
    showError(Message::StepIsZero, Text::StepIsZero);
}

void CTalVeroDlgProfileSetup::OnF2()
{
    // Saves what was typed first, since the Refresh at the end reloads every field from the model.
    StoreValues();
    const TPI::MeasDataC telescope = m_controller.currentAngles();
    // A horizontal profile is limited by Hz angles; every other scan type takes the V angle.
    const double angle = m_scanType == ScanType::Horizontal ? telescope.GetHz() : telescope.GetV();
    if (m_currentField == Field::StartAngle)
        setup().startAngle = angle;
    else if (m_currentField == Field::EndAngle)
        setup().endAngle = angle;
    Refresh();
}

CTalVeroProfileSetupUser& CTalVeroDlgProfileSetup::setup() const
{
    // A reference into the model, one setup per scan type asked for, so writing through it changes
    // the stored settings directly.
    return getTalVeroModel()->profileSetup(m_scanType);
}

} // namespace QDXApplications
