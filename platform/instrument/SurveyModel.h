#pragma once

#include "platform/instrument/MeasData.h"
#include "platform/instrument/Station.h"

namespace TBL
{

/// What a measuring controller sees of the instrument, and the id that its next point is stored under.
class QDX_PLATFORM_EXPORT SurveyModelC
{
public:
    /// False only without an instrument.
    bool HasMeasData() const;
    /// Hz and V as the telescope points now. The distance is valid from a successful measurement until the next
    /// request, a turn by hand, MeasurementC::Init or a new station; storing it does not use it up.
    TPI::MeasDataC GetMeasData() const;
    /// The measured point: from the station as set, less the reflector height. (0, 0, 0) without a valid distance.
    SDI::PointC GetTargetPoint() const;
    /// (0, 0, 0) until one is set.
    SDI::StationC GetStation() const;

    void SetPointId(const StringC& id) { m_pointId = id; }
    const StringC& GetPointId() const { return m_pointId; }

private:
    StringC m_pointId;
};

} // namespace TBL
