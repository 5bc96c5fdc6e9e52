#pragma once

namespace QDXApplications
{

enum class ScanType
{
    Vertical = 0,   ///< The zenith angle steps across the tunnel.
    Horizontal = 1, ///< The direction steps round a shaft, with the telescope level.
    String = 2,     ///< Single points, aimed at by hand.
};

} // namespace QDXApplications
