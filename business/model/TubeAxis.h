#pragma once

#include "business/Export.h"
#include "business/model/HorizontalAlignmentElement.h"
#include "business/model/IAxis.h"
#include "business/model/VerticalAlignmentElement.h"

#include <memory>
#include <vector>

namespace QDXApplicationsBusiness
{

/// The axis of a tunnel: a line in plan and a gradient.
class QDX_BUSINESS_EXPORT TubeAxis : public IAxis
{
public:
    using HorizontalElements = std::vector<std::shared_ptr<HorizontalAlignmentElement>>;
    using VerticalElements = std::vector<std::shared_ptr<VerticalAlignmentElement>>;

    const HorizontalElements& horizontalAlignment() const { return m_horizontalAlignment; }
    void horizontalAlignment(const HorizontalElements& elements) { m_horizontalAlignment = elements; }

    const VerticalElements& verticalAlignment() const { return m_verticalAlignment; }
    void verticalAlignment(const VerticalElements& elements) { m_verticalAlignment = elements; }

    bool isShaft() const override { return false; }

    /// Reads each element of the plan as what it draws (see `Reading`) and leaves out one that cannot be computed.
    /// Throws for an element type outside its enumeration.
    std::shared_ptr<QDX::Calculations::AxisDefinition> axisDefinition() const override;

    /// What is made of an element of the plan that its file writes in other words than what it draws.
    enum class Reading
    {
        /// An arc without a radius, or a transition from straight to straight.
        Straight,
        /// A transition between equal radii.
        Arc,
        /// An element of no length draws nothing; it neither starts the axis nor moves it.
        Nothing,
        /// It cannot be computed, as a transition between radii of opposite sense, or it has a negative length.
        LeftOut,
    };

    /// An element of the plan read otherwise than written, or left out.
    struct RereadElement
    {
        std::shared_ptr<HorizontalAlignmentElement> element;
        Reading reading = Reading::LeftOut;
        /// The next element is laid on from where this one ends, not from its own start, so the axis would jump
        /// where the element so read does not end within a joint's tolerance of the start of the next element that
        /// draws something, in stationing or in plan. One left out breaks the axis unless the plan still runs through
        /// its start and through the start of the next element that it keeps; one of negative length always does.
        bool breaksTheAxis = false;
    };

    /// The elements that `axisDefinition` reads otherwise than written or leaves out, in the order of the plan.
    std::vector<RereadElement> rereadElements() const;

private:
    HorizontalElements m_horizontalAlignment;
    VerticalElements m_verticalAlignment;
};

} // namespace QDXApplicationsBusiness
