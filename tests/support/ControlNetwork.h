/*
 * Simulates a tunnel with known prisms and the noisy measurements of an instrument in it, to test
 * the finding of a station. The constructor places the prisms, setUp() draws a true station with
 * its targets, and determinationFor() hands the measurements and the whole network to the
 * calculation. All draws share m_random, so a setup depends on the calls made before it.
 */
#pragma once

#include "calculations/adjustment/IdentifiedPoint.h"
#include "calculations/adjustment/PointDetermination.h"
#include "calculations/geometry/Utilities.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace QDX::Testing
{

/// A curved, rising tunnel of 6 km in the national grid, with 500 prisms at irregular places on both walls.
class ControlNetwork
{
public:
    // Only the id and the measurement go into the determination; the control point is the truth to
    // compare the result with.
    struct Target
    {
        std::wstring id;
        Calculations::PolarPoint measurement;
        Calculations::IdentifiedPoint controlPoint; ///< Without an id for a stranger.
    };

    /// Where the instrument truly stands, and what it measures from there.
    struct Setup
    {
        Calculations::ENHPoint station;
        double orientation = 0.0;
        std::vector<Target> targets;
    };

    ControlNetwork()
    {
        // Point i lies between 12 i and 12 i + 10.8 m, so the points are in order along the tunnel
        // and neighbours are at least 1.2 m apart. Even ones are on the left wall, odd ones on the
        // right.
        for (int i = 0; i < kPointCount; ++i)
            m_points.push_back(
                {L"CP" + std::to_wstring(i), onWall((i + uniform(0.0, 0.9)) * kSpacing, i % 2 == 0 ? -1.0 : 1.0)});
    }

    /// A setup anywhere in the tunnel that sights nearby prisms in any order. Strangers are not in the network.
    Setup setUp(std::size_t controlPoints, std::size_t strangers = 0)
    {
        // At most 487, so that twelve points from here on still lie within the 500.
        const int first = static_cast<int>(uniform(0.0, kPointCount - kPointsInSight));
        // Between 43.2 and 100.8 m into the 144 m of the points in sight, so there are some on
        // either side.
        const double stationing = (first + kPointsInSight * uniform(0.3, 0.7)) * kSpacing;

        std::vector<Calculations::IdentifiedPoint> sighted;
        // Gives no more than the twelve in sight, however many are asked for, and keeps their
        // order, hence the shuffle below.
        std::sample(m_points.begin() + first, m_points.begin() + first + kPointsInSight, std::back_inserter(sighted),
                    controlPoints, m_random);
        for (std::size_t i = 0; i < strangers; ++i)
            sighted.push_back({L"", inTunnel(stationing + uniform(-60.0, 60.0), uniform(-3.0, 3.0), 5.0)});
        std::ranges::shuffle(sighted, m_random);

        Setup setup;
        setup.station = inTunnel(stationing, uniform(-3.0, 3.0), 1.6);
        setup.orientation = Calculations::Utilities::gon2rad(uniform(0.0, 400.0));
        // Station and orientation must be set by now, as measure() reads both.
        for (const Calculations::IdentifiedPoint& point : sighted)
            setup.targets.push_back({L"T" + std::to_wstring(setup.targets.size()), measure(setup, point.point), point});
        return setup;
    }

    /// Filled as the station setup fills it, with its tolerances.
    Calculations::PointDetermination determinationFor(const std::vector<Target>& targets) const
    {
        Calculations::PointDetermination determination;
        determination.setToleranceDistanceDifference(0.1);
        determination.setToleranceHeightDifference(0.05);
        determination.setToleranceTilt(1.0);
        for (const Target& target : targets)
            determination.addMeasurement(target.id, target.measurement);
        for (const auto& [id, point] : m_points)
            determination.addPoint(id, point);
        return determination;
    }

private:
    static constexpr int kPointCount = 500;
    static constexpr int kPointsInSight = 12;
    static constexpr double kSpacing = 6000.0 / kPointCount;
    static constexpr double kCurveRadius = 4000.0;
    static constexpr double kGradient = 0.012;
    // At 100 m this is about 0.5 mm across, much like the noise of the distance.
    static constexpr double kAngleNoiseGon = 0.0003;
    static constexpr double kDistanceNoise = 0.0005;

    static Calculations::ENHPoint inTunnel(double stationing, double right, double up)
    {
        const double turn = stationing / kCurveRadius;
        // The tunnel sets out northwards and bends to the right, so a step to the right leads
        // towards the centre and shortens the radius. Stationing 0 on the axis is at east
        // 2'686'000, north 5'240'000 and height 800.
        const double radius = kCurveRadius - right;
        return {2'690'000.0 - radius * std::cos(turn), 5'240'000.0 + radius * std::sin(turn),
                800.0 + kGradient * stationing + up};
    }

    Calculations::ENHPoint onWall(double stationing, double side)
    {
        const double right = side * uniform(4.7, 5.3);
        return inTunnel(stationing, right, uniform(1.5, 3.5));
    }

    Calculations::PolarPoint measure(const Setup& setup, const Calculations::ENHPoint& point)
    {
        using Calculations::Utilities;
        Calculations::PolarPoint polar = Utilities::convertToPolarMeasurement(setup.station, point);
        // Taking off the orientation turns the grid direction into a reading of the circle. It is
        // not brought back into 0 to 400 gon here.
        polar.horizontalDirection += Utilities::gon2rad(noise(kAngleNoiseGon)) - setup.orientation;
        polar.zenithAngle += Utilities::gon2rad(noise(kAngleNoiseGon));
        polar.slopeDistance += noise(kDistanceNoise);
        return polar;
    }

    double uniform(double from, double to) { return std::uniform_real_distribution(from, to)(m_random); }
    double noise(double deviation) { return std::normal_distribution(0.0, deviation)(m_random); }

    // Has the default seed, so every network has the same points and the same run of setups.
    std::mt19937 m_random;
    std::vector<Calculations::IdentifiedPoint> m_points;
};

} // namespace QDX::Testing
