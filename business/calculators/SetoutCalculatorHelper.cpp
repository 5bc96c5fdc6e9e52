/*
 * Keeps one search vector and answers questions about it. One of three initializers has a factory
 * build the vector's definition, and setSearchVector wraps that in a calculator, replacing the
 * earlier one. The two queries reach it through searchVector, which throws until an initializer
 * has succeeded, so initializing must come first.
 */
#include "business/calculators/SetoutCalculatorHelper.h"

#include "business/model/TheoreticalProfile.h"
#include "calculations/axis/GuidanceCalculator.h"
#include "calculations/axis/GuidanceVectorFactory.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::ENHPoint;
using QDX::Calculations::GuidanceCalculator;
using QDX::Calculations::GuidanceVectorDefinition;
using QDX::Calculations::GuidanceVectorFactory;

void SetoutCalculatorHelper::initializeSearchVectorAxisParallel(const AxisPoint& origin)
{
    setSearchVector(GuidanceVectorFactory::createAsAxisParallelFromAxisCoordinate(origin));
}

void SetoutCalculatorHelper::initializeSearchVectorStraight(const AxisPoint& origin, const AxisPoint& target)
{
    // Unlike the axis-parallel vector, a straight one needs the axis definition and the mode
    // already here, to place its two ends given in axis coordinates.
    setSearchVector(GuidanceVectorFactory::createAsStraightFromPairOfAxisCoordinates(definition(), origin, target,
                                                                                     is3dMode(), kWithTransverseSlope));
}

void SetoutCalculatorHelper::initializeSearchVectorRadialToThProf(const AxisPoint& point)
{
    // Without a profile at this stationing nothing is set and nothing is thrown. A caller that
    // needs the new direction must know beforehand that there is a profile, as later queries would
    // still answer from the earlier vector.
    if (const auto profile = profileAt(point.stationing))
    {
        setSearchVector(GuidanceVectorFactory::createAsStraightRadialFromAxisCoordinateAndProfile(
            profile->profileDefinition(), point));
    }
}

ENHPoint SetoutCalculatorHelper::searchVectorToAbsolute(double forward) const
{
    return searchVector().absolutePointAtForwardValue(forward);
}

SearchVectorOffsets SetoutCalculatorHelper::searchVectorToOffsets(const ENHPoint& point) const
{
    const auto offsets = searchVector().calculateOffsets(point);
    // Copies the values into the type of this layer, in the order forward, right, up that its
    // constructor expects.
    return {offsets.forward, offsets.horizontalOffset, offsets.verticalOffset};
}

void SetoutCalculatorHelper::setSearchVector(const std::shared_ptr<const GuidanceVectorDefinition>& vector)
{
    // The mode is read now and handed to the calculator. The member is assigned only once the new
    // calculator exists, so if building it throws, the earlier vector remains in use.
    m_searchVector = std::make_shared<GuidanceCalculator>(vector, definition(), is3dMode());
}

const GuidanceCalculator& SetoutCalculatorHelper::searchVector() const
{
    // The pointer is empty until the first vector is set; this check turns a query made too early
    // into an exception instead of a null dereference.
    if (!m_searchVector)
        throw std::runtime_error("search vector not set");
    return *m_searchVector;
}

} // namespace QDXApplicationsBusiness
