/*
 * Passes questions about the instrument on to the one TotalStation and keeps no copy of the
 * answers.
 */
#include "platform/instrument/SurveyModel.h"

#include "platform/instrument/TotalStation.h"
#include "platform/instrument/TpsFacade.h"

namespace TBL
{

using TPI::TotalStation;

bool SurveyModelC::HasMeasData() const
{
    // Find returns null without an instrument, whereas the getters below go through Instance,
    // which then throws.
    return TpsFacade::Find() != nullptr;
}

TPI::MeasDataC SurveyModelC::GetMeasData() const
{
    return TotalStation::Instance().GetMeasData();
}

SDI::PointC SurveyModelC::GetTargetPoint() const
{
    return TotalStation::Instance().GetTargetPoint().value_or(SDI::PointC());
}

SDI::StationC SurveyModelC::GetStation() const
{
    return TotalStation::Instance().GetStation();
}

} // namespace TBL
