/*
 * Implements what the calculator helpers share, on top of two conversions that derived classes
 * supply. The full results come from converting a point to the axis and then looking up the axis
 * properties at its stationing. Each try form runs its throwing counterpart through attempt, so
 * both follow the same path and differ only in how they report failure.
 */
#include "business/calculators/CalculatorHelperBase.h"

#include "business/calculators/Attempt.h"
#include "calculations/axis/AxisCalculator.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisCalculator;

// The definition is kept besides being given to the calculator, because derived classes need it to
// build calculators of their own.
CalculatorHelperBase::CalculatorHelperBase(const Definition& definition)
    : m_definition(definition), m_calculator(std::make_unique<AxisCalculator>(definition))
{
}

// Defined here because the header only declares AxisCalculator, and the unique_ptr needs the
// complete type to delete it.
CalculatorHelperBase::~CalculatorHelperBase() = default;

bool CalculatorHelperBase::tryCalculateToAxis(const ENHPoint& point, AxisPoint& result) const
{
    // The call is virtual, so the conversion of the derived class is the one tried.
    return attempt(result, [&] { return calculateToAxis(point); });
}

bool CalculatorHelperBase::tryCalculateToAbsolute(const AxisPoint& point, ENHPoint& result) const
{
    return attempt(result, [&] { return calculateToAbsolute(point); });
}

AxisPointCalculationResults CalculatorHelperBase::calculateAxisPointFullResults(const ENHPoint& point) const
{
    return withAxisProperties(calculateToAxis(point), "azimuthAtStng2dRad failed");
}

bool CalculatorHelperBase::tryCalculateAxisPointFullResults(const ENHPoint& point,
                                                            AxisPointCalculationResults& result) const
{
    return attempt(result, [&] { return calculateAxisPointFullResults(point); });
}

AxisPointCalculationResults CalculatorHelperBase::withAxisProperties(const AxisPoint& point, const char* failure) const
{
    // Sets the axis point and leaves the other fields at zero for the lookup to fill.
    AxisPointCalculationResults results{point};
    double longitudinalPercent = 0.0;
    double transverseAngle = 0.0;
    // The calculator gives both slopes as angle and percent. The longitudinal one is kept in
    // radians and the transverse one in percent; the two locals only take the unused forms, so the
    // argument order matters.
    if (!m_calculator->axisPropertiesAtStationing(point.stationing, results.azimuth, results.radius,
                                                  results.longitudinalSlope, longitudinalPercent, transverseAngle,
                                                  results.transverseSlope))
        throw std::runtime_error(failure);
    return results;
}

} // namespace QDXApplicationsBusiness
