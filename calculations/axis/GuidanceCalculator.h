#pragma once

#include "calculations/Export.h"
#include "calculations/geometry/ENHPoint.h"
#include "calculations/geometry/GuidanceOffsets.h"

#include <memory>

namespace QDX::Calculations
{

class AxisDefinition;
class BlockAxisDefinition;
class GuidanceCalculatorImpl;
class GuidanceVectorDefinition;

/// Relates grid points to a guidance vector on an axis.
///
/// In 3-D mode, which a shaft always uses, sections are perpendicular to the axis and lengths along it are tunnel
/// metres; otherwise sections are vertical and lengths are stationing. The transverse slope always applies.
class QDX_CALCULATIONS_EXPORT GuidanceCalculator
{
public:
    GuidanceCalculator(const std::shared_ptr<const GuidanceVectorDefinition>& vector,
                       const std::shared_ptr<const AxisDefinition>& axis, bool threeD);
    GuidanceCalculator(const std::shared_ptr<const GuidanceVectorDefinition>& vector,
                       const std::shared_ptr<const BlockAxisDefinition>& blockAxis, bool threeD);
    virtual ~GuidanceCalculator();
    GuidanceCalculator(const GuidanceCalculator&) = delete;
    GuidanceCalculator& operator=(const GuidanceCalculator&) = delete;

    /// How far the point lies along the vector, to its right and above it. (0, 0, 0) when that cannot be computed.
    GuidanceOffsets calculateOffsets(const ENHPoint& point) const;

    /// The point that many metres along the vector. (0, 0, 0) when it cannot be computed.
    ENHPoint absolutePointAtForwardValue(double forward) const;

private:
    std::unique_ptr<GuidanceCalculatorImpl> m_impl;
};

} // namespace QDX::Calculations
