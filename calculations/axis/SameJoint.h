#pragma once

namespace QDX::Calculations
{

/// Metres by which the stationings, or the positions, of one joint of the plan may differ once a design program has
/// rounded them.
constexpr double kSameJoint = 0.001;

} // namespace QDX::Calculations
