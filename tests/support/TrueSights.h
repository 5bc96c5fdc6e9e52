#pragma once

#include "tests/support/SampleTunnel.h"
#include "tests/support/SimulatedInstrument.h"

#include <vector>

namespace QDX::Testing
{

struct TrueSight
{
    TPI::CircleReading reading;
    double distance = 0.0;
};

/// The default vertical scan of the sample tunnel, as the bare circles read it.
inline std::vector<TrueSight> trueSights()
{
    const double orientation = quietTunnel().orientation;
    std::vector<TrueSight> sights;
    for (const TruePoint& point : truePoints())
        sights.push_back({{gon(point.hz) - orientation, gon(point.v)}, point.distance});
    return sights;
}

} // namespace QDX::Testing
