/*
 * Shows the last measured point, a remark and the string correction, and takes the remark back
 * into the model. Refresh copies from the model to the controls, while StoreValues carries the
 * remark the other way. Edit events reach onRemarkEvent through an observer that is attached on
 * activation and detached on deactivation; they set the flag that keeps Refresh off the remark box
 * while it is being edited.
 */
#include "applications/profilescan/panel/CTalVeroDlgMeasCalculatedValues.h"

#include "applications/profilescan/panel/StringCorrection.h"

namespace QDXApplications
{

namespace
{

using QDXApplicationsData::TCorrection;

namespace Field
{
enum : int
{
    ProfileDistance = 1,
    Stationing = 2,
    Offset1 = 3,
    Offset2 = 4,
    Remark = 5,
    Correction = 6
};
} // namespace Field

Text captionOf(TCorrection::Type type)
{
    if (type == TCorrection::Vertical)
        return Text::VerticalCorrection;
    return type == TCorrection::Radial ? Text::RadialCorrection : Text::Correction;
}

} // namespace

CTalVeroDlgMeasCalculatedValues::CTalVeroDlgMeasCalculatedValues(CMainModel* model)
    : CScanValuesPage(model, Text::CalculatedTab),
      m_point(*this, *model, {Field::ProfileDistance, Field::Stationing, Field::Offset1, Field::Offset2}),
      m_remark(createTextControl(*this, Text::Remark, Field::Remark)),
      m_correction(createReadOnlyDistanceControl(*this, Text::Correction, Field::Correction))
{
}

void CTalVeroDlgMeasCalculatedValues::OnActivate()
{
    m_remark->attachChangeObserver(m_remarkObserver);
    updateCorrectionRow();
    CScanValuesPage::OnActivate();
}

void CTalVeroDlgMeasCalculatedValues::OnDeactivate()
{
    m_remarkObserver.Detach();
    CScanValuesPage::OnDeactivate();
}

void CTalVeroDlgMeasCalculatedValues::Refresh()
{
    const CTalVeroModel& scan = *getTalVeroModel();
    m_point.show(scan.getMeasuredTunnelPoint(), radialCorrection(*getMainModel()));
    // Points keep coming in while the surveyor types.
    if (!m_editing)
        m_remark->setText(scan.getRemark());
    m_correction->setValue(scan.getStringCorrectionValue());
    CScanValuesPage::Refresh();
}

void CTalVeroDlgMeasCalculatedValues::StoreValues()
{
    CScanValuesPage::StoreValues();
    getTalVeroModel()->setRemark(m_remark->text());
}

void CTalVeroDlgMeasCalculatedValues::updateCorrectionRow()
{
    const TCorrection::Type type = getTalVeroModel()->getStringCorrectionType();
    // The correction type alone does not decide: the row also needs a string scan, since the
    // correction counts as zero in the other scan types. Caption and visibility are settled on
    // activation; Refresh updates just the value.
    const bool corrects = getTalVeroModel()->getScanType() == ScanType::String && type != TCorrection::None;
    m_correction->setCaption(captionOf(type));
    arrangeControls({{m_correction, corrects}});
}

void CTalVeroDlgMeasCalculatedValues::onRemarkEvent(int event)
{
    if (event == GUI::Event::EditStarted || event == GUI::Event::EditResumed)
        m_editing = true;
    else if (event == GUI::Event::ValueChanged || event == GUI::Event::EditEnded)
    {
        // The flag drops before the remark is stored, so the next Refresh shows the model's remark
        // again.
        m_editing = false;
        StoreValues();
    }
}

} // namespace QDXApplications
