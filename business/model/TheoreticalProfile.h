#pragma once

#include "business/Export.h"
#include "business/model/Identified.h"
#include "business/model/TheoreticalProfileElement.h"

#include <memory>
#include <vector>

namespace QDX::Calculations
{
class ThProfileCalculator;
class ThProfileDefinition;
} // namespace QDX::Calculations

namespace QDXApplicationsBusiness
{

class ConstructionStage;

/// A design cross-section. It must not outlive its stage.
class QDX_BUSINESS_EXPORT TheoreticalProfile : public Identified
{
public:
    using Elements = std::vector<std::shared_ptr<TheoreticalProfileElement>>;
    using Definition = std::shared_ptr<const QDX::Calculations::ThProfileDefinition>;

    explicit TheoreticalProfile(const ConstructionStage& parent);
    /// A profile with one element for each segment of the definition.
    TheoreticalProfile(const ConstructionStage& parent, const Definition& definition);

    const ConstructionStage& parentConstructionStage() const { return m_parent; }

    /// In order along the contour.
    const Elements& elements() const { return m_elements; }
    void elements(const Elements& elements);

    /// False when no element has any length.
    bool hasContour() const;

    /// Both are built on first use and shared until the elements change. They throw for an element type outside its
    /// enumeration.
    Definition profileDefinition() const;
    std::shared_ptr<const QDX::Calculations::ThProfileCalculator> profileCalculator() const;

private:
    const ConstructionStage& m_parent;
    Elements m_elements;
    mutable Definition m_definition;
    mutable std::shared_ptr<const QDX::Calculations::ThProfileCalculator> m_calculator;
};

} // namespace QDXApplicationsBusiness
