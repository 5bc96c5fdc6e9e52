#pragma once

#include "tests/support/SimulatedInstrument.h"

#include <sstream>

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
    std::istringstream lines(readFile(exampleFile("sites/tunnel/true_scan.csv")));
    std::vector<TrueSight> sights;
    std::string line;
    for (std::getline(lines, line); std::getline(lines, line);)
    {
        double azimuth = 0.0;
        double v = 0.0;
        double distance = 0.0;
        char comma = 0;
        std::istringstream(line) >> azimuth >> comma >> v >> comma >> distance;
        sights.push_back({{gon(azimuth) - orientation, gon(v)}, distance});
    }
    return sights;
}

} // namespace QDX::Testing
