#pragma once

#include "business/Export.h"

#include <memory>
#include <string>

namespace QDX::Calculations
{
class AxisDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

/// The axis of a heading.
class QDX_BUSINESS_EXPORT IAxis
{
public:
    virtual ~IAxis() = default;

    const std::wstring& name() const { return m_name; }
    void name(const std::wstring& name) { m_name = name; }

    /// The smallest and the largest stationing. Each call builds the definition.
    double definedRangeStart() const;
    double definedRangeEnd() const;

    virtual bool isShaft() const = 0;

    /// A new definition, without transverse slopes, that the caller may add to.
    virtual std::shared_ptr<QDX::Calculations::AxisDefinition> axisDefinition() const = 0;

protected:
    IAxis() = default;
    IAxis(const IAxis&) = default;
    IAxis& operator=(const IAxis&) = default;

private:
    std::wstring m_name;
};

} // namespace QDXApplicationsBusiness
