#pragma once

#include "business/Export.h"
#include "business/calculators/AxisPointCalculationResults.h"
#include "calculations/geometry/AxisPoint.h"
#include "calculations/geometry/ENHPoint.h"

#include <memory>

namespace QDX::Calculations
{
class AxisCalculator;
class AxisDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

/// The conversions between grid and axis that all calculator helpers offer.
///
/// An operation that cannot be computed, as beyond the ends of the axis, throws std::runtime_error. Its try form
/// returns false instead and leaves the result alone.
class QDX_BUSINESS_EXPORT CalculatorHelperBase
{
public:
    using AxisPoint = QDX::Calculations::AxisPoint;
    using ENHPoint = QDX::Calculations::ENHPoint;
    using Definition = std::shared_ptr<const QDX::Calculations::AxisDefinition>;

    virtual ~CalculatorHelperBase();
    CalculatorHelperBase(const CalculatorHelperBase&) = delete;
    CalculatorHelperBase& operator=(const CalculatorHelperBase&) = delete;

    virtual AxisPoint calculateToAxis(const ENHPoint& point) const = 0;
    bool tryCalculateToAxis(const ENHPoint& point, AxisPoint& result) const;

    virtual ENHPoint calculateToAbsolute(const AxisPoint& point) const = 0;
    bool tryCalculateToAbsolute(const AxisPoint& point, ENHPoint& result) const;

    AxisPointCalculationResults calculateAxisPointFullResults(const ENHPoint& point) const;
    bool tryCalculateAxisPointFullResults(const ENHPoint& point, AxisPointCalculationResults& result) const;

protected:
    explicit CalculatorHelperBase(const Definition& definition);

    const Definition& definition() const { return m_definition; }
    const QDX::Calculations::AxisCalculator& calculator() const { return *m_calculator; }

    /// The point with the properties of the axis at its stationing. Throws `failure` when there are none.
    AxisPointCalculationResults withAxisProperties(const AxisPoint& point, const char* failure) const;

private:
    Definition m_definition;
    std::unique_ptr<const QDX::Calculations::AxisCalculator> m_calculator;
};

} // namespace QDXApplicationsBusiness
