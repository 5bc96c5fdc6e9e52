#pragma once

#include "applications/profilescan/panel/CScanValuesPage.h"
#include "platform/instrument/SurveyModel.h"

namespace QDXApplications
{

/// The grid coordinates of the point that the instrument has just measured; blank while it has no distance.
class CTalVeroDlgMeasMeasuredValues : public CScanValuesPage
{
public:
    CTalVeroDlgMeasMeasuredValues(CMainModel* model, const TBL::SurveyModelC* surveyModel);

    void Refresh() override;

private:
    const TBL::SurveyModelC* m_surveyModel;
    std::shared_ptr<DistanceControl> m_east;
    std::shared_ptr<DistanceControl> m_north;
    std::shared_ptr<DistanceControl> m_height;
};

} // namespace QDXApplications
