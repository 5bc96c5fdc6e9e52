#include "business/model/TubeAxis.h"

#include "calculations/axis/AxisDefinitionFactory.h"

#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisDefinition;
using QDX::Calculations::AxisDefinitionFactory;

namespace
{

bool add(AxisDefinition& axis, const HorizontalAlignmentElement& element)
{
    const double stationing = element.startStationing();
    const double east = element.startEast();
    const double north = element.startNorth();
    const double azimuth = element.startAzimuth();
    switch (element.type())
    {
    case HorizontalAlignmentType::Straight:
        return axis.addHoralSegmentStraight(stationing, east, north, azimuth, element.length());
    case HorizontalAlignmentType::Arc:
        return axis.addHoralSegmentArc(stationing, east, north, azimuth, element.startRadius(), element.length());
    case HorizontalAlignmentType::Clothoid:
        return axis.addHoralSegmentClothoid(stationing, east, north, azimuth, element.startRadius(),
                                            element.endRadius(), element.length());
    }
    throw std::runtime_error("invalid horizontal alignment type");
}

bool add(AxisDefinition& axis, const VerticalAlignmentElement& element)
{
    switch (element.type())
    {
    case VerticalAlignmentType::Kink:
        return axis.addVeralPointKink(element.stationing(), element.height());
    case VerticalAlignmentType::Arc:
        return axis.addVeralPointArc(element.stationing(), element.height(), element.radius());
    case VerticalAlignmentType::Parabola:
        return axis.addVeralPointParabola(element.stationing(), element.height(), element.radius());
    }
    throw std::runtime_error("invalid vertical alignment type");
}

} // namespace

std::shared_ptr<AxisDefinition> TubeAxis::axisDefinition() const
{
    std::shared_ptr<AxisDefinition> axis = AxisDefinitionFactory::createHoralVeralAxis();
    for (const auto& element : m_horizontalAlignment)
        add(*axis, *element);
    for (const auto& element : m_verticalAlignment)
        add(*axis, *element);
    return axis;
}

std::shared_ptr<HorizontalAlignmentElement> TubeAxis::firstRefusedElement() const
{
    const auto axis = AxisDefinitionFactory::createHoralVeralAxis();
    for (const auto& element : m_horizontalAlignment)
    {
        if (!add(*axis, *element) && element->length() != 0.0)
            return element;
    }
    return nullptr;
}

} // namespace QDXApplicationsBusiness
