#pragma once

#include "platform/database/Point.h"

namespace SDI
{

/// Where the instrument takes itself to stand.
class StationC : public PointC
{
public:
    using PointC::PointC;

    /// A station is set at the telescope itself, not at a mark beneath it.
    float GetInstrumentHeight() const { return 0.0F; }
};

} // namespace SDI
