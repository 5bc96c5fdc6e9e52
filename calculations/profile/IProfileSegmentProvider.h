#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/Point2D.h"

namespace QDX::Calculations
{

/// Reads a profile, designed or measured, as a chain of straights and circular arcs.
///
/// Coordinates are metres in the profile plane: x to the right when looking towards increasing stationing, y upwards,
/// the origin on the axis.
class QDX_CALCULATIONS_EXPORT IProfileSegmentProvider
{
public:
    virtual ~IProfileSegmentProvider() = default;

    virtual unsigned getNumSegments() const = 0;
    virtual Point2D getSegmentStartAt(unsigned index) const = 0;
    virtual Point2D getSegmentEndAt(unsigned index) const = 0;

    /// Positive for an arc that turns clockwise, negative for one that turns anticlockwise, 0 for a straight.
    virtual double getSegmentRadiusAt(unsigned index) const = 0;

    /// The developed length of the whole chain.
    virtual double getCircumference() const = 0;
};

} // namespace QDX::Calculations
