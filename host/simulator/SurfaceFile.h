#pragma once

#include "host/simulator/RockSurface.h"

#include <iosfwd>

namespace QDX::Host
{

/// Reads the rock from an OBJ file in east, north and height; faces of more than three corners are cut into
/// triangles. Throws std::runtime_error, with one line on what is wrong, rather than give a rock with holes or spikes.
RockSurface readSurface(std::istream& file);

} // namespace QDX::Host
