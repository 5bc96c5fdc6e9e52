/*
 * Converts between grid points, axis points, stationings and tunnel metres by handing each request
 * to the axis calculator held by the base class. That calculator reports failure by returning
 * false, which becomes a std::runtime_error here, so a result is returned only when it was
 * computed. The two offset functions are plain trigonometry and need no axis.
 */
#include "business/calculators/AxisCalculatorHelper.h"

#include "business/calculators/Attempt.h"
#include "calculations/axis/AxisCalculator.h"

#include <cmath>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;

// The mode is only stored for callers to ask; no conversion here reads it.
AxisCalculatorHelper::AxisCalculatorHelper(const Definition& definition, AxisCalculationMode mode)
    : CalculatorHelperBase(definition), m_mode(mode)
{
}

AxisPoint AxisCalculatorHelper::calculateToAxis(const ENHPoint& point) const
{
    AxisPoint result;
    // The vertical variant is called without looking at the mode; its inverse below uses the
    // matching variant, so the two belong together and should change together.
    if (!calculator().enhPointToAxisPointVertical(point, result))
        throw std::runtime_error("absCoordsToAxisCoords2d failed");
    return result;
}

ENHPoint AxisCalculatorHelper::calculateToAbsolute(const AxisPoint& point) const
{
    ENHPoint result;
    if (!calculator().axisPointToEnhPointVertical(point, result))
        throw std::runtime_error("axisCoordsToAbsCoords2d failed");
    return result;
}

double AxisCalculatorHelper::HeadingStationingToTunnelmeter3d(double stationing) const
{
    double tunnelmeter = 0.0;
    if (!calculator().stationingToTunnelmeter(stationing, tunnelmeter))
        throw std::runtime_error("stationing2dTo3d failed");
    return tunnelmeter;
}

double AxisCalculatorHelper::Tunnelmeter3dToHeadingStationing(double tunnelmeter) const
{
    double stationing = 0.0;
    if (!calculator().tunnelmeterToStationing(tunnelmeter, stationing))
        throw std::runtime_error("stationing3dTo2d failed");
    return stationing;
}

bool AxisCalculatorHelper::tryLongSlopeAtStationing(double stationing, double& slope) const
{
    const AxisPoint onAxis(stationing, 0.0, 0.0);
    // A point on the axis itself is enough, as only its stationing is used for the lookup. When
    // there are no properties there, attempt catches the exception and slope keeps its old value.
    return attempt(slope, [&] { return withAxisProperties(onAxis, "longSlopeAtStng2dRad failed").longitudinalSlope; });
}

double AxisCalculatorHelper::normalizeVerticalOffset(double offset, double angle)
{
    // With an offset of 2.0 and a slope of 0.1 radians this gives 2.0 * 0.995 = 1.99; the sign of
    // the slope makes no difference.
    return offset * std::cos(angle);
}

double AxisCalculatorHelper::denormalizeVerticalOffset(double offset, double angle)
{
    // Undoes the function above: 1.99 / 0.995 is 2.0 again. The angle must stay clear of a right
    // angle, where the cosine approaches zero.
    return offset / std::cos(angle);
}

} // namespace QDXApplicationsBusiness
