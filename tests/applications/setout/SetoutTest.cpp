#include "tests/applications/setout/SetoutTest.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace QDX::Testing
{

using Calculations::AxisPoint;
using Calculations::ENHPoint;

void SetoutTest::loadProject(const std::string& name)
{
    play("choose 2", "choose 4", "select " + name, "key F1", "key F1", "expect [3] Measure");
}

void SetoutTest::begin()
{
    setUpStation();
    loadProject();
    play("choose 3");
}

void SetoutTest::startJob(const Lines& design, const Lines& settings)
{
    playAll(design);
    play("key F3", "set 4 0.01", "set 5 10");
    playAll(settings);
    play("key F1", "key F1");
}

void SetoutTest::playAll(const Lines& lines)
{
    for (const std::string& line : lines)
        play(line);
}

ENHPoint SetoutTest::spot()
{
    const SDI::CoordinateC from = site().position;
    const TPI::CircleReading sight = simulator().GetReading();
    const double azimuth = sight.hz + site().orientation;
    const double distance = simulator().site().rock.distanceAlong(from, azimuth, sight.v).value_or(NAN);
    return {from.GetEast() + distance * std::sin(sight.v) * std::sin(azimuth),
            from.GetNorth() + distance * std::sin(sight.v) * std::cos(azimuth),
            from.GetHeight() + distance * std::cos(sight.v)};
}

AxisPoint SetoutTest::onAxis(const ENHPoint& point)
{
    // From 1290 to the face the axis is one right-hand arc, with an even gradient and cross slope.
    constexpr double kStationing = 1290.0;
    constexpr double kEast = 2684538.9578353;
    constexpr double kNorth = 1171697.8626691;
    constexpr double kHeight = 620.7;
    constexpr double kAzimuth = 1.0;
    constexpr double kRadius = 450.0;
    constexpr double kGradient = 0.03;
    const double roll = std::atan(0.04);

    const double east = point.east - (kEast + kRadius * std::cos(kAzimuth));
    const double north = point.north - (kNorth - kRadius * std::sin(kAzimuth));
    const double along = (std::atan2(north, -east) - kAzimuth) * kRadius;
    const double right = kRadius - std::hypot(east, north);
    const double up = point.height - (kHeight + kGradient * along);
    return {kStationing + along, right * std::cos(roll) - up * std::sin(roll),
            right * std::sin(roll) + up * std::cos(roll)};
}

void SetoutTest::expectSpotAt(double stationing, double verticalOffset)
{
    EXPECT_NEAR(spotOnAxis().stationing, stationing, kTolerance) << screen();
    EXPECT_NEAR(spotOnAxis().verticalOffset, verticalOffset, kTolerance) << screen();
}

bool SetoutTest::isLaserBlinking()
{
    const bool first = instrument().IsLaserPointerActive();
    play("wait 200");
    const bool second = instrument().IsLaserPointerActive();
    play("wait 200");
    return second != first && instrument().IsLaserPointerActive() == first;
}

std::vector<ENHPoint> SetoutTest::loggedPoints() const
{
    std::vector<ENHPoint> points;
    std::istringstream lines(log());
    for (std::string line; std::getline(lines, line);)
    {
        ENHPoint point;
        if (std::sscanf(line.c_str(), "%*[^>]> E: %lf; N: %lf; Height: %lf", &point.east, &point.north,
                        &point.height) == 3)
            points.push_back(point);
    }
    return points;
}

} // namespace QDX::Testing
