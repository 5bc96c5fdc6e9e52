#pragma once

#include <numbers>

namespace QDX::Calculations::Morph
{

constexpr double kPi = std::numbers::pi;
constexpr double kFullTurn = 2 * kPi;
constexpr double kDegree = kPi / 180;

/// As a share of a length or of the range of stationing.
constexpr double kHalfWay = 0.5;

/// Straight down from the pole, as a polar angle.
constexpr double kDownwards = 1.5 * kPi;

/// Metres or radians that make no difference to a profile, and those that are no more than rounding.
constexpr double kEps = 0.0001;
constexpr double kTiny = 1e-12;

/// Metres within which two points are one.
constexpr double kPointTolerance = 0.0001;

/// Metres by which a point must pass a line to count as beyond it.
constexpr double kLineTolerance = 1e-6;

} // namespace QDX::Calculations::Morph
