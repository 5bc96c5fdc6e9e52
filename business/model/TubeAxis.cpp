#include "business/model/TubeAxis.h"

#include "calculations/axis/AxisCalculator.h"
#include "calculations/axis/AxisDefinitionFactory.h"
#include "calculations/axis/SameJoint.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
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

/// How the element is read, or none where it is read as written. Design programs write a straight as an arc without a
/// radius or as a transition from straight to straight, and an arc as a transition that changes no radius; the
/// calculations, which take each as it is written, cannot compute those.
std::optional<TubeAxis::Reading> readingOf(const HorizontalAlignmentElement& element)
{
    using enum HorizontalAlignmentType;
    const HorizontalAlignmentType type = element.type();
    if (type != Straight && type != Arc && type != Clothoid)
        throw std::runtime_error("invalid horizontal alignment type");
    if (element.length() == 0.0)
        return TubeAxis::Reading::Nothing;
    if (type == Arc && element.startRadius() == 0.0)
        return TubeAxis::Reading::Straight;
    if (type == Clothoid && element.startRadius() == element.endRadius())
        return element.startRadius() == 0.0 ? TubeAxis::Reading::Straight : TubeAxis::Reading::Arc;
    return std::nullopt;
}

HorizontalAlignmentElement drawn(const HorizontalAlignmentElement& element, std::optional<TubeAxis::Reading> reading)
{
    const auto as = [&](HorizontalAlignmentType type, double radius)
    {
        return HorizontalAlignmentElement(type, element.startStationing(), element.startEast(), element.startNorth(),
                                          element.startAzimuth(), radius, radius, element.length());
    };
    if (reading == TubeAxis::Reading::Straight)
        return as(HorizontalAlignmentType::Straight, 0.0);
    if (reading == TubeAxis::Reading::Arc)
        return as(HorizontalAlignmentType::Arc, element.startRadius());
    return element;
}

/// Adds each element of the plan as what it draws; gives for each how it was read.
std::vector<std::optional<TubeAxis::Reading>> addPlan(AxisDefinition& axis, const TubeAxis::HorizontalElements& plan)
{
    std::vector<std::optional<TubeAxis::Reading>> readings;
    for (const auto& element : plan)
    {
        std::optional<TubeAxis::Reading> reading = readingOf(*element);
        if (reading != TubeAxis::Reading::Nothing && !add(axis, drawn(*element, reading)))
            reading = TubeAxis::Reading::LeftOut;
        readings.push_back(reading);
    }
    return readings;
}

/// A level gradient under the whole of these elements, so that their plan can be looked at wherever it runs.
void addLevelGradientUnder(AxisDefinition& axis, const TubeAxis::HorizontalElements& plan)
{
    double first = std::numeric_limits<double>::infinity();
    double last = -first;
    for (const auto& element : plan)
    {
        const double end = element->startStationing() + element->length();
        first = std::min({first, element->startStationing(), end});
        last = std::max({last, element->startStationing(), end});
    }
    axis.addVeralPointKink(first, 0.0);
    axis.addVeralPointKink(last, 0.0);
}

bool isAtStartOf(const AxisCalculator& onPlan, double stationing, const HorizontalAlignmentElement& element)
{
    ENHPoint point;
    return onPlan.axisPointToEnhPoint(AxisPoint(stationing, 0.0, 0.0), point,
                                      /*perpendicular=*/false, /*withTransverseSlope=*/false) &&
           std::hypot(point.east - element.startEast(), point.north - element.startNorth()) <=
               QDX::Calculations::kSameJoint;
}

/// Whether the element, drawn on its own from its own start, ends at the start of the next, in its stationing as well
/// as in plan. The next element's end is placed at its own stationing, so a joint whose stationings differ moves the
/// axis along the whole of that element however well its points meet.
bool endsAtStartOf(const HorizontalAlignmentElement& element, const HorizontalAlignmentElement& next)
{
    const double end = element.startStationing() + element.length();
    if (!(std::abs(end - next.startStationing()) <= QDX::Calculations::kSameJoint))
        return false;
    const std::shared_ptr<AxisDefinition> alone = AxisDefinitionFactory::createHoralVeralAxis();
    add(*alone, element);
    addLevelGradientUnder(*alone, {std::make_shared<HorizontalAlignmentElement>(element)});
    return isAtStartOf(AxisCalculator(alone), end, next);
}

} // namespace

std::shared_ptr<AxisDefinition> TubeAxis::axisDefinition() const
{
    std::shared_ptr<AxisDefinition> axis = AxisDefinitionFactory::createHoralVeralAxis();
    addPlan(*axis, m_horizontalAlignment);
    for (const auto& element : m_verticalAlignment)
        add(*axis, *element);
    return axis;
}

std::vector<TubeAxis::RereadElement> TubeAxis::rereadElements() const
{
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    const std::vector<std::optional<Reading>> readings = addPlan(*plan, m_horizontalAlignment);
    if (std::ranges::none_of(readings, [](const auto& reading) { return reading.has_value(); }))
        return {};

    addLevelGradientUnder(*plan, m_horizontalAlignment);
    const AxisCalculator onPlan(plan);
    const auto passesThroughStartOf = [&](const HorizontalAlignmentElement& element)
    { return isAtStartOf(onPlan, element.startStationing(), element); };
    const auto nextBeyond = [&](std::size_t index, auto isPassedOver)
    {
        std::size_t next = index + 1;
        while (next < readings.size() && isPassedOver(readings[next]))
            ++next;
        return next < readings.size() ? m_horizontalAlignment[next].get() : nullptr;
    };
    const auto drawsNothing = [](const std::optional<Reading>& reading) { return reading == Reading::Nothing; };
    const auto isNotKept = [](const std::optional<Reading>& reading)
    { return reading == Reading::Nothing || reading == Reading::LeftOut; };

    std::vector<RereadElement> reread;
    for (std::size_t i = 0; i < m_horizontalAlignment.size(); ++i)
    {
        if (!readings[i])
            continue;
        const HorizontalAlignmentElement& element = *m_horizontalAlignment[i];
        bool breaksTheAxis = false;
        if (readings[i] == Reading::Straight || readings[i] == Reading::Arc)
        {
            const HorizontalAlignmentElement* next = nextBeyond(i, drawsNothing);
            breaksTheAxis = next != nullptr && !endsAtStartOf(drawn(element, readings[i]), *next);
        }
        else if (readings[i] == Reading::LeftOut)
        {
            // Without it the next element is laid on from the end of the one before; the axis holds only where it
            // still runs through the starts of both.
            const HorizontalAlignmentElement* next = nextBeyond(i, isNotKept);
            breaksTheAxis = element.length() < 0.0 || next == nullptr || !passesThroughStartOf(element) ||
                            !passesThroughStartOf(*next);
        }
        reread.push_back({m_horizontalAlignment[i], *readings[i], breaksTheAxis});
    }
    return reread;
}

} // namespace QDXApplicationsBusiness
