#pragma once

namespace QDX::Calculations
{

/// What it takes for targets to count as identified.
struct DeterminationSettings
{
    /// Two targets would fit their fix points either way round.
    static constexpr int kFewestTargets = 3;

    double distanceTolerance = 0.05; ///< Metres, for east and for north.
    double heightTolerance = 0.02;   ///< Metres.
    double tiltTolerance = 80.0;     ///< Degrees.
    int minimumCount = kFewestTargets;
};

} // namespace QDX::Calculations
