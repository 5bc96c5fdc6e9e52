#include "business/model/TubeAxis.h"

#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/axis/SameJoint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace QDXApplicationsBusiness
{

using QDX::Calculations::AxisCalculator;
using QDX::Calculations::AxisDefinition;
using QDX::Calculations::AxisDefinitionFactory;
using QDX::Calculations::AxisPoint;
using QDX::Calculations::ENHPoint;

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

std::vector<TubeAxis::LeftOutElement> TubeAxis::leftOutElements() const
{
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    std::vector<bool> isLeftOut;
    for (const auto& element : m_horizontalAlignment)
        isLeftOut.push_back(!add(*plan, *element));
    if (std::ranges::none_of(isLeftOut, std::identity()))
        return {};

    // A level gradient under the whole plan, so that the plan can be looked at wherever it runs.
    double first = std::numeric_limits<double>::infinity();
    double last = -first;
    for (const auto& element : m_horizontalAlignment)
    {
        const double end = element->startStationing() + element->length();
        first = std::min({first, element->startStationing(), end});
        last = std::max({last, element->startStationing(), end});
    }
    plan->addVeralPointKink(first, 0.0);
    plan->addVeralPointKink(last, 0.0);
    const AxisCalculator onPlan(plan);
    const auto passesThroughStartOf = [&](const HorizontalAlignmentElement& element)
    {
        ENHPoint point;
        return onPlan.axisPointToEnhPoint(AxisPoint(element.startStationing(), 0.0, 0.0), point,
                                          /*perpendicular=*/false, /*withTransverseSlope=*/false) &&
               std::hypot(point.east - element.startEast(), point.north - element.startNorth()) <=
                   QDX::Calculations::kSameJoint;
    };

    // A straight laid across the place of a straight written in other words is that straight itself.
    std::vector<LeftOutElement> leftOut;
    for (std::size_t i = 0; i < m_horizontalAlignment.size(); ++i)
    {
        if (!isLeftOut[i])
            continue;
        const HorizontalAlignmentElement& element = *m_horizontalAlignment[i];
        std::size_t next = i + 1;
        while (next < m_horizontalAlignment.size() && isLeftOut[next])
            ++next;
        const bool isBridged =
            element.length() == 0.0 || (next < m_horizontalAlignment.size() && passesThroughStartOf(element) &&
                                        passesThroughStartOf(*m_horizontalAlignment[next]));
        leftOut.push_back({m_horizontalAlignment[i], !isBridged});
    }
    return leftOut;
}

} // namespace QDXApplicationsBusiness
