#pragma once

#include "business/Export.h"
#include "business/calculators/SearchVectorOffsets.h"
#include "business/calculators/StageCalculatorHelper.h"

#include <memory>

namespace QDX::Calculations
{
class GuidanceCalculator;
class GuidanceVectorDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

/// What setting-out calculates: points along, and offsets from, the line on which a design point is searched for.
class QDX_BUSINESS_EXPORT SetoutCalculatorHelper : public StageCalculatorHelper
{
public:
    using StageCalculatorHelper::StageCalculatorHelper;

    void initializeSearchVectorAxisParallel(const AxisPoint& origin);
    void initializeSearchVectorStraight(const AxisPoint& origin, const AxisPoint& target);
    /// Outwards, at right angles to the design profile. Where there is none, the earlier search vector stays.
    void initializeSearchVectorRadialToThProf(const AxisPoint& point);

    /// Both throw before a search vector is set, and give zeros for what cannot be computed.
    ENHPoint searchVectorToAbsolute(double forward) const;
    SearchVectorOffsets searchVectorToOffsets(const ENHPoint& point) const;

private:
    void setSearchVector(const std::shared_ptr<const QDX::Calculations::GuidanceVectorDefinition>& vector);
    const QDX::Calculations::GuidanceCalculator& searchVector() const;

    std::shared_ptr<const QDX::Calculations::GuidanceCalculator> m_searchVector;
};

} // namespace QDXApplicationsBusiness
