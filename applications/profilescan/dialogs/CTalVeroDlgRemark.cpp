/*
 * Moves a remark and its target between two input fields and the dialog's own members, which keep
 * the answers after the fields are left.
 */
#include "applications/profilescan/dialogs/CTalVeroDlgRemark.h"

namespace QDXApplications
{

namespace
{

constexpr int kTextField = 1;
constexpr int kTargetField = 2;

} // namespace

void CTalVeroDlgRemark::OnInit()
{
    CDialogBaseStandard::OnInit();
    createControls();
}

void CTalVeroDlgRemark::createControls()
{
    m_textField = createTextControl(*this, Text::Remark, kTextField);
    m_targetChoice = createBooleanControl(*this, Text::RemarkTarget, kTargetField, Text::RemarkOnPosition,
                                          Text::RemarkOnMeasurement);
    offerFunctionKeys({{Key::F1, Text::Ok}});
}

void CTalVeroDlgRemark::Refresh()
{
    // Shows the members, so the previous answers reappear; anything typed but not yet stored would
    // be replaced.
    m_textField->setText(m_remark);
    m_targetChoice->setValue(m_onPosition);
    CDialogBaseStandard::Refresh();
}

void CTalVeroDlgRemark::StoreValues()
{
    CDialogBaseStandard::StoreValues();
    m_remark = m_textField->text();
    m_onPosition = m_targetChoice->value();
}

} // namespace QDXApplications
