#pragma once

#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/ENHPoint.h"

#include <vector>

// The truth about the sample tunnel, which owes nothing to our calculators. Metres.
namespace QDX::Testing
{

/// Where the instrument stands, and how the axis rises there.
constexpr double kInstrumentStationing = 1322.0;
constexpr double kTunnelGradient = 0.03;

// From 1290 to the face the axis is one right-hand arc, with an even gradient and cross slope. These hold on it.

/// In radians.
double trueAzimuthAt(double stationing);
/// With the offsets level and plumb.
Calculations::AxisPoint inPlumbSection(const Calculations::ENHPoint& point);
/// With the offsets along and across the cross slope.
Calculations::AxisPoint onCrossSlope(const Calculations::ENHPoint& point);

/// A point of the default vertical scan, against the excavation. Its angles are in gon, and Hz is an azimuth.
struct TruePoint
{
    double hz = 0.0;
    double v = 0.0;
    double distance = 0.0;
    Calculations::ENHPoint grid;
    double stationing = 0.0;
    double offset1 = 0.0;
    double offset2 = 0.0;
    double profileDistance = 0.0;
    double derolment = 0.0;
};

/// The lines of true_scan.csv.
const std::vector<TruePoint>& truePoints();

} // namespace QDX::Testing
