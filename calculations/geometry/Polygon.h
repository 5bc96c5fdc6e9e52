#pragma once

#include "calculations/geometry/PointSequence.h"

namespace QDX::Calculations
{

/// An area of the cross-section: the last point is joined to the first.
struct Polygon : PointSequence
{
    using PointSequence::PointSequence;
};

} // namespace QDX::Calculations
