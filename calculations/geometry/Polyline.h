#pragma once

#include "calculations/geometry/PointSequence.h"

namespace QDX::Calculations
{

/// An open line in the cross-section.
struct Polyline : PointSequence
{
    using PointSequence::PointSequence;
};

} // namespace QDX::Calculations
