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

    /// Leaves out an element that cannot be computed. Throws for an element type outside its enumeration.
    std::shared_ptr<QDX::Calculations::AxisDefinition> axisDefinition() const override;

    /// An element of the plan that cannot be computed, such as a straight written as an arc without a radius.
    struct LeftOutElement
    {
        std::shared_ptr<HorizontalAlignmentElement> element;
        /// Without it the next segment is laid across its place, and the axis would run where nobody designed it.
        /// Not so for an element of no length, nor where the plan still runs through the element's start and through
        /// the start of the next element that it keeps, each to within a joint's tolerance.
        bool breaksTheAxis = false;
    };

    /// The elements that `axisDefinition` leaves out, in the order of the plan.
    std::vector<LeftOutElement> leftOutElements() const;

private:
    HorizontalElements m_horizontalAlignment;
    VerticalElements m_verticalAlignment;
};

} // namespace QDXApplicationsBusiness
