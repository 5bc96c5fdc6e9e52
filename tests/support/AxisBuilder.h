#pragma once

#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"

#include <cmath>
#include <stdexcept>

namespace QDX::Testing
{

/// Lays out a tube axis as a designer does, each element carrying on from the last. The joints come from a plain
/// summation that shares nothing with the code under test.
class AxisBuilder
{
public:
    explicit AxisBuilder(double east = 0.0, double north = 0.0, double azimuth = 0.0)
        : m_east(east), m_north(north), m_azimuth(azimuth)
    {
    }

    /// From here on, starts are given to the millimetre and to 0.1 mgon, as in a printed list.
    AxisBuilder& rounded()
    {
        m_isRounded = true;
        return *this;
    }

    AxisBuilder& corner(double turn)
    {
        m_azimuth += turn;
        return *this;
    }

    AxisBuilder& straight(double length) { return element(0.0, 0.0, length); }
    AxisBuilder& arc(double radius, double length) { return element(radius, radius, length); }

    AxisBuilder& element(double startRadius, double endRadius, double length)
    {
        const double east = printed(m_east, 0.001);
        const double north = printed(m_north, 0.001);
        const double azimuth = printed(m_azimuth, 1.57e-6);
        if (startRadius != endRadius)
            check(m_axis->addHoralSegmentClothoid(m_length, east, north, azimuth, startRadius, endRadius, length));
        else if (startRadius != 0.0)
            check(m_axis->addHoralSegmentArc(m_length, east, north, azimuth, startRadius, length));
        else
            check(m_axis->addHoralSegmentStraight(m_length, east, north, azimuth, length));
        advance(startRadius == 0.0 ? 0.0 : 1.0 / startRadius, endRadius == 0.0 ? 0.0 : 1.0 / endRadius, length);
        return *this;
    }

    /// One grade from end to end, starting at height 100.
    AxisBuilder& rising(double percent) { return kink(0.0, 100.0).kink(m_length, 100.0 + m_length * percent / 100.0); }

    AxisBuilder& kink(double stationing, double height)
    {
        check(m_axis->addVeralPointKink(stationing, height));
        return *this;
    }

    std::shared_ptr<Calculations::AxisDefinition> axis() const { return m_axis; }
    Calculations::AxisCalculator calculator() const { return Calculations::AxisCalculator(m_axis); }

    /// Of the end reached so far.
    double east() const { return m_east; }
    double north() const { return m_north; }

private:
    static void check(bool stored)
    {
        if (!stored)
            throw std::runtime_error("the axis refused an element");
    }

    double printed(double value, double unit) const { return m_isRounded ? std::round(value / unit) * unit : value; }

    // Simpson's rule.
    void advance(double startCurvature, double endCurvature, double length)
    {
        constexpr int kSteps = 2000;
        double east = 0.0;
        double north = 0.0;
        for (int step = 0; step <= kSteps; ++step)
        {
            const double share = static_cast<double>(step) / kSteps;
            const double azimuth = m_azimuth + std::lerp(startCurvature, endCurvature, share / 2.0) * share * length;
            const double weight = step % kSteps == 0 ? 1.0 : 2.0 + 2.0 * (step % 2);
            east += weight * std::sin(azimuth);
            north += weight * std::cos(azimuth);
        }
        m_east += east * length / kSteps / 3.0;
        m_north += north * length / kSteps / 3.0;
        m_azimuth += (startCurvature + endCurvature) / 2.0 * length;
        m_length += length;
    }

    std::shared_ptr<Calculations::AxisDefinition> m_axis = Calculations::AxisDefinitionFactory::createHoralVeralAxis();
    double m_east;
    double m_north;
    double m_azimuth;
    double m_length = 0.0;
    bool m_isRounded = false;
};

} // namespace QDX::Testing
