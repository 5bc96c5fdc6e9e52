#pragma once

namespace QDX::Calculations
{

/// Metres by which the stationings, or the positions, of one joint of the plan may differ once a design program has
/// rounded them.
constexpr double kSameJoint = 0.001;

/// Metres by which one joint of the plan may be off before it is damage and not rounding. A design program that writes
/// to the millimetre puts a joint up to 1.5 mm off in stationing, as the start and the length of the element before it
/// are each rounded; the axis then still runs within a few millimetres of the design.
constexpr double kBrokenJoint = 0.010;

} // namespace QDX::Calculations
