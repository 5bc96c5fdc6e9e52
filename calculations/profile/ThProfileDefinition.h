#pragma once

#include "calculations/Export.h"
#include "calculations/profile/IProfileSegmentProvider.h"

#include <memory>

namespace QDX::Calculations
{

class ThProfileDefinitionImpl;

/// The theoretical (design) cross-section: a chain of straights and arcs, usually closed, drawn either way round.
///
/// Each segment must start where the one before it ended; nothing checks that, nor that the chain closes. A segment
/// index out of range gives (0, 0) and the radius 0.
class QDX_CALCULATIONS_EXPORT ThProfileDefinition : public IProfileSegmentProvider
{
public:
    ThProfileDefinition();
    ~ThProfileDefinition() override;
    ThProfileDefinition(const ThProfileDefinition&) = delete;
    ThProfileDefinition& operator=(const ThProfileDefinition&) = delete;

    /// Always true.
    bool addSegmentStraight(double x1, double y1, double x2, double y2);

    /// An arc of at most a half circle, turning clockwise when the radius is positive. A radius too short for
    /// the chord gives the half circle, and a radius of 0 a straight. Always true.
    bool addSegmentArc(double x1, double y1, double x2, double y2, double radius);

    void resetThProfile();

    /// Decided once there are two segments; true for a new profile.
    bool isDefinedClockwise() const;

    unsigned getNumSegments() const override;
    Point2D getSegmentStartAt(unsigned index) const override;
    Point2D getSegmentEndAt(unsigned index) const override;
    double getSegmentRadiusAt(unsigned index) const override;

    /// 0 with fewer than two segments.
    double getCircumference() const override;

private:
    friend class ThProfileCalculatorImpl;

    std::unique_ptr<ThProfileDefinitionImpl> m_impl;
};

} // namespace QDX::Calculations
