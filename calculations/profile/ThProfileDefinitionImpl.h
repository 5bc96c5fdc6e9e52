#pragma once

#include "calculations/kernel/ShapeChain.h"
#include "calculations/kernel/ShapeModel.h"

namespace QDX::Calculations
{

/// The kernel's side of a theoretical profile, which its definition fills and its calculator reads.
class ThProfileDefinitionImpl
{
public:
    const CShapeChain& chain() const { return m_model.profileChain(); }

    /// The start is stored for the first segment only; later ones use it just to measure their length.
    void addSegment(ShapeCode code, const CPoint2& start, const CPoint2& end, double radius);
    void reset();

private:
    void addVertex(ShapeCode code, double derolment, const CPoint2& point, double radius);

    CShapeModel m_model;
};

} // namespace QDX::Calculations
