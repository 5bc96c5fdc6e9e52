/*
 * Shows the grid coordinates of the survey model's target point, read anew at each Refresh and
 * left blank when the measurement has no valid distance.
 */
#include "applications/profilescan/panel/CTalVeroDlgMeasMeasuredValues.h"

#include "applications/framework/geometry/Polar.h"
#include "applications/profilescan/panel/StringCorrection.h"

namespace QDXApplications
{

namespace
{

namespace Field
{
enum : int
{
    East = 1,
    North = 2,
    Height = 3
};
} // namespace Field

} // namespace

CTalVeroDlgMeasMeasuredValues::CTalVeroDlgMeasMeasuredValues(CMainModel* model, const TBL::SurveyModelC* surveyModel)
    : CScanValuesPage(model, Text::MeasuredTab),
      m_surveyModel(surveyModel),
      m_east(createReadOnlyDistanceControl(*this, CLabelProvider::eastLabel(), Field::East)),
      m_north(createReadOnlyDistanceControl(*this, CLabelProvider::northLabel(), Field::North)),
      m_height(createReadOnlyDistanceControl(*this, CLabelProvider::heightLabel(), Field::Height))
{
}

void CTalVeroDlgMeasMeasuredValues::Refresh()
{
    // HasMeasData comes first, so that GetMeasData is asked only when there is a measurement.
    const bool measured = m_surveyModel->HasMeasData() && m_surveyModel->GetMeasData().IsValid(SDI::ValidDistance);
    const auto point = measured ? toEnhPoint(m_surveyModel->GetTargetPoint()) : QDX::Calculations::ENHPoint();
    m_east->setValueIf(measured, point.east);
    m_north->setValueIf(measured, point.north);
    // Takes the height from the reflector down to the foot of the pole: 105.20 with a correction
    // of 1.50 shows as 103.70. The correction is 0 except in a string scan with vertical
    // correction.
    m_height->setValueIf(measured, point.height - verticalCorrection(*getMainModel()));
    CScanValuesPage::Refresh();
}

} // namespace QDXApplications
