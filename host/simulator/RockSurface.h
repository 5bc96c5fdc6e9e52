#pragma once

#include "platform/database/Point.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace QDX::Host
{

/// The rock as built, sorted into nested boxes so that a ray meets only a handful of its triangles. Copies share it.
class RockSurface
{
public:
    using Triangle = std::array<SDI::CoordinateC, 3>;

    /// The open air.
    RockSurface() = default;
    explicit RockSurface(const std::vector<Triangle>& triangles);

    /// Metres to the nearest rock, from whichever side it is met. The azimuth (clockwise from north) and the zenith
    /// angle are in radians, in either face.
    std::optional<double> distanceAlong(const SDI::CoordinateC& origin, double azimuth, double zenithAngle) const;

private:
    class BoxTree;

    std::shared_ptr<const BoxTree> m_tree;
};

} // namespace QDX::Host
