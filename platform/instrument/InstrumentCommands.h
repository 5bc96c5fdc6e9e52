#pragma once

/// The ids of what the instrument adds to the command registry. The two applications exist when the starting call
/// returns, lie over the caller without hiding it, and notify their subject once, at their end.
namespace ABL
{

/// Turns clockwise to the next visible prism at once, keeping the face. Without one the telescope stays.
inline constexpr int kTargetSearchCommand = 26;

/// A list of reflectors, "Reflectorless" among them. The chosen one goes into the measurement configuration.
inline constexpr int kReflectorApplication = 604;

/// Sets the instrument up on a known station and azimuth.
inline constexpr int kStationSetupApplication = 10070;
/// The value of that application's notification when it has set the station.
inline constexpr int kStationWasSet = 1;

} // namespace ABL
