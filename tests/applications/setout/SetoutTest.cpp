/*
 * Holds the steps that the setting-out tests share: loading a project, entering a job and finding
 * the laser spot. Keys go through play, while the spot comes from the simulator's own geometry.
 */
#include "tests/applications/setout/SetoutTest.h"

#include <cmath>

namespace QDX::Testing
{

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

// The caller's settings come after the usual tolerance and iterations, so they can replace them.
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
    // Without a hit the spot becomes NaN, and near comparisons with it fail.
    const double distance = simulator().site().rock.distanceAlong(from, azimuth, sight.v).value_or(NAN);
    return {from.GetEast() + distance * std::sin(sight.v) * std::sin(azimuth),
            from.GetNorth() + distance * std::sin(sight.v) * std::cos(azimuth),
            from.GetHeight() + distance * std::cos(sight.v)};
}

void SetoutTest::expectSpotAt(double stationing, double verticalOffset)
{
    EXPECT_NEAR(spotOnAxis().stationing, stationing, kTolerance) << screen();
    EXPECT_NEAR(spotOnAxis().verticalOffset, verticalOffset, kTolerance) << screen();
}

// Takes three looks 200 ms apart, so a laser that just goes off once does not count as blinking.
bool SetoutTest::isLaserBlinking()
{
    const bool first = instrument().IsLaserPointerActive();
    play("wait 200");
    const bool second = instrument().IsLaserPointerActive();
    play("wait 200");
    return second != first && instrument().IsLaserPointerActive() == first;
}

} // namespace QDX::Testing
