#pragma once

#include "calculations/profile/Pathes.h"

#include <optional>
#include <vector>

namespace QDX::Calculations
{

/// The parts of the cross-section that a comparison leaves out. What any one filter excludes is excluded.
struct ProfileFilter
{
    /// The smaller wedge between two directions, in radians clockwise from straight up.
    struct Wedge
    {
        double fromAngle = 0.0;
        double toAngle = 0.0;
        Point2D centre;
    };

    bool isSet() const;

    /// What the filters leave of the cross-section.
    Pathes remainingArea() const;

    /// The regions themselves while no filter is set.
    Pathes remainderOf(const Pathes& regions) const;

    /// The points that are neither in an excluded part nor on its border; all of them while no filter is set.
    std::vector<Point2D> remainderOf(std::vector<Point2D> points) const;

    std::optional<double> above;
    std::optional<double> below;
    std::optional<double> leftOf;
    std::optional<double> rightOf;
    std::vector<Wedge> wedges;
};

} // namespace QDX::Calculations
