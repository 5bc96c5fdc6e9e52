/*
 * Works out the tunnel axis from one arc in closed form and loads the table of true scan points.
 * Grid points go first to level and plumb offsets, which onCrossSlope then rolls.
 */
#include "tests/support/SampleTunnel.h"

#include "tests/support/Files.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace QDX::Testing
{

using Calculations::AxisPoint;
using Calculations::ENHPoint;

namespace
{

// Stationing, position and azimuth (radians) describe the same point, from which the formulas
// below count.
constexpr double kArcStationing = 1290.0;
constexpr ENHPoint kArcStart(2684538.9578353, 1171697.8626691, 620.7);
constexpr double kArcAzimuth = 1.0;
constexpr double kArcRadius = 450.0;
constexpr double kCrossSlope = 0.04;

std::vector<TruePoint> readTrueScan()
{
    std::string table = readFile(exampleFile("sites/tunnel/true_scan.csv"));
    std::ranges::replace(table, ',', ' ');
    std::istringstream rows(table.substr(table.find('\n')));

    std::vector<TruePoint> points;
    TruePoint point;
    // Line breaks are mere white space here, so each row needs all eleven fields in this order.
    while (rows >> point.hz >> point.v >> point.distance >> point.grid.east >> point.grid.north >> point.grid.height >>
           point.stationing >> point.offset1 >> point.offset2 >> point.profileDistance >> point.derolment)
        points.push_back(point);
    return points;
}

} // namespace

double trueAzimuthAt(double stationing)
{
    return kArcAzimuth + (stationing - kArcStationing) / kArcRadius;
}

AxisPoint inPlumbSection(const ENHPoint& point)
{
    // The centre lies square to the right of the starting direction, at the starting height.
    const ENHPoint centre = kArcStart + ENHPoint(std::cos(kArcAzimuth), -std::sin(kArcAzimuth), 0.0) * kArcRadius;
    const ENHPoint fromCentre = point - centre;
    // Seen from the centre, this angle equals the axis azimuth, so its growth times the radius is
    // the arc length. A point 448 m from the centre is 2 m right of the axis.
    const double along = (std::atan2(fromCentre.north, -fromCentre.east) - kArcAzimuth) * kArcRadius;
    return {kArcStationing + along, kArcRadius - std::hypot(fromCentre.east, fromCentre.north),
            fromCentre.height - kTunnelGradient * along};
}

AxisPoint onCrossSlope(const ENHPoint& point)
{
    const auto [stationing, right, up] = inPlumbSection(point);
    const double roll = std::atan(kCrossSlope);
    // The slope falls to the right: a point 1 m right and 0.04 m down gets a second offset of 0.
    return {stationing, right * std::cos(roll) - up * std::sin(roll), right * std::sin(roll) + up * std::cos(roll)};
}

const std::vector<TruePoint>& truePoints()
{
    // Read once, on the first call; the reference stays valid afterwards.
    static const std::vector<TruePoint> points = readTrueScan();
    return points;
}

} // namespace QDX::Testing
