#pragma once

#include "platform/instrument/MeasData.h"

namespace TPI
{

/// The instrument's present sight, for those who have no survey model at hand.
class QDX_PLATFORM_EXPORT CurrentMeasurementProviderC
{
public:
    static const CurrentMeasurementProviderC& Instance();

    /// As TBL::SurveyModelC::GetMeasData.
    MeasDataC GetMeasData() const;
};

} // namespace TPI
