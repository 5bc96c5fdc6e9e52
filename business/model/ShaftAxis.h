#pragma once

#include "business/Export.h"
#include "business/model/IAxis.h"
#include "business/model/ShaftAlignment.h"

#include <memory>

namespace QDXApplicationsBusiness
{

/// The axis of a shaft. A copy shares the alignment.
class QDX_BUSINESS_EXPORT ShaftAxis : public IAxis
{
public:
    std::shared_ptr<ShaftAlignment> shaftAlignment() const { return m_shaftAlignment; }
    void shaftAlignment(const std::shared_ptr<ShaftAlignment>& alignment) { m_shaftAlignment = alignment; }

    bool isShaft() const override { return true; }

    /// Needs the alignment.
    std::shared_ptr<QDX::Calculations::AxisDefinition> axisDefinition() const override;

private:
    std::shared_ptr<ShaftAlignment> m_shaftAlignment;
};

} // namespace QDXApplicationsBusiness
