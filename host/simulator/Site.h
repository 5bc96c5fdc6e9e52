#pragma once

#include "host/simulator/RockSurface.h"
#include "platform/database/DbDatabase.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace QDX::Host
{

/// Standard deviations of one measurement, and of where the motors stop.
struct Noise
{
    double angle = 0.0;    ///< radians
    double distance = 0.0; ///< metres
    std::uint64_t seed = 0;
    /// Radians, of each axis that the motors turn: the circles then read where it stopped.
    double aiming = 0.0;
};

using Prism = ODM::ControlPoint;

/// The world outside the instrument. Cheap to copy, so a test may read one once and change its copy.
struct Site
{
    /// Where the telescope truly is.
    SDI::CoordinateC position;
    /// The true azimuth of the circle's zero, in radians.
    double orientation = 0.0;
    Noise noise;
    std::vector<Prism> prisms;
    /// For ABL::DatabaseManagerC.
    std::vector<ODM::ControlPoint> controlPoints;
    RockSurface rock;
};

/// Its text is one line that names the file and says what is wrong with it.
class SiteError : public std::runtime_error
{
public:
    SiteError(const std::filesystem::path& file, const std::string& reason)
        : std::runtime_error(file.string() + ": " + reason)
    {
    }
};

/// Reads site.json and surface.obj of that folder. Throws SiteError.
Site readSite(const std::filesystem::path& folder);

} // namespace QDX::Host
