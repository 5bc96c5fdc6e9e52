#pragma once

#include "calculations/kernel/ShapeBase.h"

namespace QDX
{

/// The transverse slope at one stationing.
class CSlopeShape : public CShapeBase
{
public:
    ShapeType typeId() const override { return ShapeType::Slope; }

    /// Percent, positive when it falls to the right.
    double slope() const { return m_slope; }
    void setSlope(double percent) { m_slope = percent; }

private:
    double m_slope = 0.0;
};

} // namespace QDX
