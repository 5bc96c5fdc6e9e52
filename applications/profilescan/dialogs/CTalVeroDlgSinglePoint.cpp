/*
 * Shows the current angles and distance read-only beside a text field, and measures a distance on
 * F2. The readings always come from the controller, while the text is kept in m_text and copied to
 * and from its field. Edit events of the text field set a flag that holds back Refresh, so a
 * distance arriving during typing cannot overwrite the text; the readings are brought up to date
 * when editing ends.
 */
#include "applications/profilescan/dialogs/CTalVeroDlgSinglePoint.h"

#include "applications/framework/controllers/CMeasControllerBase.h"

namespace QDXApplications
{

namespace
{

/// Below the three readings.
constexpr int kTextField = 4;

// An invalid reading empties the field, so no old value or misleading zero stays on show.
void showIf(bool valid, GUI::NumberValueC& field, double value)
{
    if (valid)
        field.SetValue(value);
    else
        field.Clear();
}

} // namespace

CTalVeroDlgSinglePoint::CTalVeroDlgSinglePoint(CMainModel* model, CMeasControllerBase& controller)
    : CDialogBaseStandard(model, Text::SinglePointTitle),
      m_controller(controller),
      m_zenithAngle(addReading(GUI::InputType::VAngle, Text::ZenithAngle)),
      m_direction(addReading(GUI::InputType::HzAngle, Text::HorizontalDirection)),
      m_slopeDistance(addReading(GUI::InputType::Distance, Text::SlopeDistance)),
      m_textField(createTextControl(*this, Text::Remark, kTextField))
{
    m_textField->attachChangeObserver(m_textObserver);
    offerFunctionKeys({{Key::F1, Text::Ok}, {Key::F2, Text::TakeReading}});
}

GUI::NumberValueC& CTalVeroDlgSinglePoint::addReading(GUI::InputType type, Text caption)
{
    GUI::ComboLineCtrlC& field = AddCtrl(std::make_unique<GUI::ComboLineCtrlC>(type));
    field.SetCaption(tokenText(caption));
    field.GetInput().SetMode(GUI::FieldMode::ReadOnly);
    return field.GetDistanceInput();
}

void CTalVeroDlgSinglePoint::OnActivate()
{
    // Each showing starts without an edit and without a distance request; m_text is left as it
    // was.
    m_active = true;
    m_editing = false;
    m_distanceMeasured = false;
    CDialogBaseStandard::OnActivate();
}

void CTalVeroDlgSinglePoint::OnDeactivate()
{
    m_active = false;
    CDialogBaseStandard::OnDeactivate();
}

void CTalVeroDlgSinglePoint::deactivate()
{
    // Unlike OnDeactivate, this also detaches the text observer, and OnActivate does not attach it
    // again.
    m_active = false;
    m_textObserver.Detach();
}

void CTalVeroDlgSinglePoint::Refresh()
{
    // Skips the readings too, not only the text; onTextEvent makes up for that afterwards.
    if (m_editing)
        return;
    CDialogBaseStandard::Refresh();
    updateMeasuredValues();
    m_textField->setText(m_text);
}

void CTalVeroDlgSinglePoint::updateMeasuredValues()
{
    const TPI::MeasDataC sight = m_controller.currentAngles();
    showIf(sight.IsValid(SDI::ValidV), m_zenithAngle, sight.GetV());
    showIf(sight.IsValid(SDI::ValidHz), m_direction, sight.GetHz());
    showIf(sight.IsValid(SDI::ValidDistance), m_slopeDistance, sight.GetSlopeDistance());
}

void CTalVeroDlgSinglePoint::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    m_text = m_textField->text();
}

void CTalVeroDlgSinglePoint::onTextEvent(int event)
{
    if (!m_active)
        return;
    // A resumed edit counts like a new one, so the hold on Refresh returns when typing continues.
    if (event == GUI::Event::EditStarted || event == GUI::Event::EditResumed)
        m_editing = true;
    else if (event == GUI::Event::EditEnded || event == GUI::Event::ValueChanged)
    {
        m_editing = false;
        StoreValues();
        // The distance may have come meanwhile.
        updateMeasuredValues();
    }
}

void CTalVeroDlgSinglePoint::OnF2()
{
    // Set before measuring and not reset on failure, so it records the request and not the result.
    m_distanceMeasured = true;
    m_controller.measDistance();
    updateMeasuredValues();
}

} // namespace QDXApplications
