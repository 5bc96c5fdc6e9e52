#pragma once

#include "calculations/Export.h"

#include <memory>

namespace QDX::Calculations
{

class AxisDefinition;

/// The axis of a block, a stretch of tunnel that is built as one straight unit: the chord of the reference axis between
/// two stationings, carried on for 2 m at each end. At the block's start both axes have the same stationing and the
/// same tunnel metre.
///
/// A block that does not lie on the reference axis has an empty axis, on which every conversion fails.
class QDX_CALCULATIONS_EXPORT BlockAxisDefinition
{
public:
    /// Start and end are stationings of the reference axis.
    BlockAxisDefinition(const std::shared_ptr<const AxisDefinition>& reference, double blockStart, double blockEnd);

    double blockStartStng2d() const { return m_blockStart; }
    double blockEndStng2dOnRefAxis() const { return m_blockEnd; }

    /// Measured on the block's axis, so on a curve the end comes sooner than on the reference axis.
    double blockLength2d() const;
    double blockEndStng2d() const;

    /// Tunnel metres, and the length of the chord in space.
    double blockStartStng3d() const;
    double blockLength3d() const;
    double blockEndStng3d() const;

    std::shared_ptr<const AxisDefinition> asAxisDefinition() const { return m_blockAxis; }

private:
    std::shared_ptr<const AxisDefinition> buildBlockAxis() const;

    std::shared_ptr<const AxisDefinition> m_reference;
    double m_blockStart;
    double m_blockEnd;
    std::shared_ptr<const AxisDefinition> m_blockAxis;
};

} // namespace QDX::Calculations
