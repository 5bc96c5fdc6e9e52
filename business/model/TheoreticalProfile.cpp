/*
 * Turns contour elements into the definition and the calculator that the calculations work with,
 * and a finished definition back into elements. The calculator is made from the definition and the
 * definition from the elements, each on first request and then kept. Setting new elements
 * therefore has to drop both.
 */
#include "business/model/TheoreticalProfile.h"

#include "calculations/profile/ThProfileCalculator.h"
#include "calculations/profile/ThProfileDefinition.h"

#include <algorithm>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::Point2D;
using QDX::Calculations::ThProfileCalculator;
using QDX::Calculations::ThProfileDefinition;

namespace
{

bool add(ThProfileDefinition& profile, const TheoreticalProfileElement& element)
{
    switch (element.type())
    {
    case TheoreticalProfileElementType::Straight:
        return profile.addSegmentStraight(element.startX(), element.startY(), element.endX(), element.endY());
    case TheoreticalProfileElementType::Arc:
        return profile.addSegmentArc(element.startX(), element.startY(), element.endX(), element.endY(),
                                     element.radius());
    }
    throw std::runtime_error("invalid theoretical profile element type");
}

} // namespace

TheoreticalProfile::TheoreticalProfile(const ConstructionStage& parent) : m_parent(parent) {}

// The given definition, which must not be empty, is kept as the cached one, so `profileDefinition`
// returns that same object until the elements are replaced.
TheoreticalProfile::TheoreticalProfile(const ConstructionStage& parent, const Definition& definition)
    : m_parent(parent), m_definition(definition)
{
    const unsigned count = definition->getNumSegments();
    m_elements.reserve(count);
    for (unsigned i = 0; i < count; ++i)
    {
        const Point2D start = definition->getSegmentStartAt(i);
        const Point2D end = definition->getSegmentEndAt(i);
        const double radius = definition->getSegmentRadiusAt(i);
        // Only a radius of exactly 0 makes a straight; a negative one is an arc turning the other
        // way.
        const auto type = radius == 0.0 ? TheoreticalProfileElementType::Straight : TheoreticalProfileElementType::Arc;
        m_elements.push_back(std::make_shared<TheoreticalProfileElement>(type, start.x, start.y, end.x, end.y, radius));
    }
}

void TheoreticalProfile::elements(const Elements& elements)
{
    m_elements = elements;
    m_definition.reset();
    // The calculator was made from the old definition, so if it stayed, `profileCalculator` would
    // go on answering for the old contour. Whoever already holds either object keeps it unchanged.
    m_calculator.reset();
}

bool TheoreticalProfile::hasContour() const
{
    return std::ranges::any_of(m_elements, [](const auto& element) { return element->chord() > 0.0; });
}

TheoreticalProfile::Definition TheoreticalProfile::profileDefinition() const
{
    if (!m_definition)
    {
        // Filled before it is stored, so a throw from `add` leaves the cache empty and no later
        // call gets half a contour.
        const auto definition = std::make_shared<ThProfileDefinition>();
        for (const auto& element : m_elements)
            add(*definition, *element);
        m_definition = definition;
    }
    return m_definition;
}

std::shared_ptr<const ThProfileCalculator> TheoreticalProfile::profileCalculator() const
{
    if (!m_calculator)
        m_calculator = std::make_shared<ThProfileCalculator>(profileDefinition());
    return m_calculator;
}

} // namespace QDXApplicationsBusiness
