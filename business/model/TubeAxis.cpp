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

/// Metres. A shorter element on which the calculations find no point is taken to end where it starts: so near, its end
/// moves the axis by no more than the rounding of its coordinates.
constexpr double kTooShortToFollow = 1e-6;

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
    std::optional<double> reached;
    for (const auto& element : plan)
    {
        std::optional<TubeAxis::Reading> reading = readingOf(*element);
        if (reading != TubeAxis::Reading::Nothing)
        {
            // The axis sorts element ends by their stationing: one that ends where the element before it ends, or
            // short of that, would take that element's place, and the axis would run back.
            const double end = element->startStationing() + element->length();
            const bool turnsBack = reached && !(end > *reached);
            if (turnsBack || !add(axis, drawn(*element, reading)))
                reading = TubeAxis::Reading::LeftOut;
            else
                reached = end;
        }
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

/// Where the element ends, drawn on its own from its own start; none where it cannot be drawn so.
std::optional<ENHPoint> endOf(const HorizontalAlignmentElement& element, std::optional<TubeAxis::Reading> reading)
{
    const HorizontalAlignmentElement asDrawn = drawn(element, reading);
    const std::shared_ptr<AxisDefinition> alone = AxisDefinitionFactory::createHoralVeralAxis();
    if (!add(*alone, asDrawn))
        return std::nullopt;
    addLevelGradientUnder(*alone, {std::make_shared<HorizontalAlignmentElement>(asDrawn)});
    ENHPoint end;
    if (!AxisCalculator(alone).axisPointToEnhPoint(AxisPoint(element.startStationing() + element.length(), 0.0, 0.0),
                                                   end, /*perpendicular=*/false, /*withTransverseSlope=*/false))
        return std::nullopt;
    return end;
}

/// The elements in order of their stationing, those of one stationing in the order given, and each written twice once.
template <class Element, class Stationing>
std::vector<std::shared_ptr<Element>> inOrder(std::vector<std::shared_ptr<Element>> elements, Stationing stationingOf)
{
    std::ranges::stable_sort(elements, {}, [&](const auto& element) { return stationingOf(*element); });
    std::vector<std::shared_ptr<Element>> ordered;
    std::ptrdiff_t group = 0; // where those kept of the stationing at hand begin
    for (const auto& element : elements)
    {
        if (ordered.empty() || stationingOf(*ordered.back()) != stationingOf(*element))
            group = std::ssize(ordered);
        if (std::none_of(ordered.begin() + group, ordered.end(), [&](const auto& kept) { return *kept == *element; }))
            ordered.push_back(element);
    }
    return ordered;
}

} // namespace

TubeAxis::VerticalElements TubeAxis::gradientInOrder() const
{
    return inOrder(m_verticalAlignment, [](const VerticalAlignmentElement& element) { return element.stationing(); });
}

std::shared_ptr<AxisDefinition> TubeAxis::axisDefinition() const
{
    std::shared_ptr<AxisDefinition> axis = AxisDefinitionFactory::createHoralVeralAxis();
    addPlan(*axis, m_horizontalAlignment);
    for (const auto& element : gradientInOrder())
        add(*axis, *element);
    return axis;
}

std::vector<TubeAxis::RereadElement> TubeAxis::rereadElements() const
{
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    const std::vector<std::optional<Reading>> readings = addPlan(*plan, m_horizontalAlignment);
    std::vector<RereadElement> reread;
    for (std::size_t i = 0; i < m_horizontalAlignment.size(); ++i)
    {
        if (readings[i])
            reread.push_back({m_horizontalAlignment[i], *readings[i]});
    }
    return reread;
}

std::optional<TubeAxis::Break> TubeAxis::firstBreak() const
{
    using QDX::Calculations::kSameJoint;
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    const std::vector<std::optional<Reading>> readings = addPlan(*plan, m_horizontalAlignment);

    /// Where an element ends: in stationing always, in plan where it is drawn.
    struct End
    {
        std::shared_ptr<HorizontalAlignmentElement> element;
        double stationing = 0.0;
        ENHPoint point;
    };
    std::optional<End> last;                             // the last element of any length
    std::optional<End> lastDrawn;                        // from whose end the axis lays on the next element
    std::shared_ptr<HorizontalAlignmentElement> leftOut; // the first left out since then
    for (std::size_t i = 0; i < m_horizontalAlignment.size(); ++i)
    {
        const std::shared_ptr<HorizontalAlignmentElement>& element = m_horizontalAlignment[i];
        if (element->length() < 0.0)
            return Break{Break::Kind::NegativeLength, element, nullptr, nullptr, 0.0};
        if (readings[i] == Reading::Nothing)
            continue;

        const double start = element->startStationing();
        const double end = start + element->length();
        if (last && !(std::abs(start - last->stationing) <= kSameJoint))
            return Break{Break::Kind::InStationing, element, last->element, nullptr,
                         std::abs(start - last->stationing)};
        const bool isLeftOut = readings[i] == Reading::LeftOut;
        if (lastDrawn)
        {
            // The axis stands where the last element it drew ends: every element, left out or not, starts there.
            const double size = std::hypot(element->startEast() - lastDrawn->point.east,
                                           element->startNorth() - lastDrawn->point.north);
            if (!(size <= kSameJoint))
                return Break{Break::Kind::InPlan, element, lastDrawn->element, isLeftOut ? nullptr : leftOut, size};
            // The elements on either side of those left out join in stationing too, or the axis would lose their
            // length.
            const double along = std::abs(start - lastDrawn->stationing);
            if (leftOut && !isLeftOut && !(along <= kSameJoint))
                return Break{Break::Kind::InStationing, element, lastDrawn->element, leftOut, along};
        }

        if (isLeftOut)
        {
            if (!lastDrawn)
                return Break{Break::Kind::LeftOutAtAnEnd, element, nullptr, nullptr, 0.0};
            // One that would turn the axis back draws nothing beyond where it stands, and is passed over as one of no
            // length, wherever it lies.
            if (!(end > lastDrawn->stationing))
                continue;
            if (!leftOut)
                leftOut = element;
            last = End{element, end, {}};
            continue;
        }
        std::optional<ENHPoint> point = endOf(*element, readings[i]);
        // Too short for a point to be found on it, an element ends where it starts; the axis runs on from there. The
        // first cannot start the axis so.
        if (!point && lastDrawn && element->length() < kTooShortToFollow)
            point = ENHPoint(element->startEast(), element->startNorth(), 0.0);
        if (!point)
            return Break{Break::Kind::EndNotFound, element, nullptr, nullptr, 0.0};
        last = lastDrawn = End{element, end, *point};
        leftOut = nullptr;
    }
    if (leftOut)
        return Break{Break::Kind::LeftOutAtAnEnd, leftOut, nullptr, nullptr, 0.0};
    if (!lastDrawn)
        return Break{Break::Kind::DrawsNothing, nullptr, nullptr, nullptr, 0.0};
    return std::nullopt;
}

std::optional<TubeAxis::GradientFault> TubeAxis::gradientFault() const
{
    const VerticalElements gradient = gradientInOrder();
    for (std::size_t i = 1; i < gradient.size(); ++i)
    {
        // Written twice the same, a point is read once; two that differ leave the grade between them undefined.
        if (gradient[i]->stationing() == gradient[i - 1]->stationing())
            return GradientFault{GradientFault::Kind::TwoAtOneStationing, gradient[i]};
    }
    if (gradient.size() < 2)
        return GradientFault{GradientFault::Kind::GivesNoHeight, nullptr};

    // Where the gradient runs beside no part of the plan, no point of the axis has a height.
    const std::shared_ptr<const AxisDefinition> axis = axisDefinition();
    if (!(axis->maximumStng2d() > axis->minimumStng2d()))
        return GradientFault{GradientFault::Kind::BesideThePlan, nullptr};
    return std::nullopt;
}

} // namespace QDXApplicationsBusiness
