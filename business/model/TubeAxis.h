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

    /// The first element of any length that the definition leaves out, or an empty pointer. The next element would
    /// bridge the gap, and the axis would run where nobody designed it.
    std::shared_ptr<HorizontalAlignmentElement> firstRefusedElement() const;

private:
    HorizontalElements m_horizontalAlignment;
    VerticalElements m_verticalAlignment;
};

} // namespace QDXApplicationsBusiness
