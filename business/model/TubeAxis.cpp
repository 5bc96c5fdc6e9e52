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

/// Metres. A shorter element would take its direction from the rounding of its grid coordinates: 0.1 µm at a joint
/// turns a point 3 m off the axis by millimetres. It draws nothing.
constexpr double kShortestWithDirection = 1e-6;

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
    if (element.length() > 0.0 && element.length() < kShortestWithDirection)
        return TubeAxis::Reading::NoDirection;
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
        if (reading == TubeAxis::Reading::NoDirection)
        {
            // One too short to have a direction is not drawn, wherever it lies, but it must be one that could be.
            if (!add(*AxisDefinitionFactory::createHoralVeralAxis(), drawn(*element, reading)))
                reading = TubeAxis::Reading::LeftOut;
        }
        else if (reading != TubeAxis::Reading::Nothing)
        {
            // The axis sorts element ends by their stationing: one that ends where the element before it ends, or
            // short of that, would take that element's place, and the axis would run back.
            const double end = element->startStationing() + element->length();
            if ((reached && !(end > *reached)) || !add(axis, drawn(*element, reading)))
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

TubeAxis::HorizontalElements TubeAxis::planInOrder() const
{
    // Of those that start at one stationing the shorter is laid first, as the axis keeps their ends: a piece too short
    // to draw at a joint stands between the elements on either side, in whichever order the file lists them.
    return inOrder(m_horizontalAlignment, [](const HorizontalAlignmentElement& element)
                   { return std::pair(element.startStationing(), element.startStationing() + element.length()); });
}

TubeAxis::VerticalElements TubeAxis::gradientInOrder() const
{
    return inOrder(m_verticalAlignment, [](const VerticalAlignmentElement& element) { return element.stationing(); });
}

std::shared_ptr<AxisDefinition> TubeAxis::axisDefinition() const
{
    std::shared_ptr<AxisDefinition> axis = AxisDefinitionFactory::createHoralVeralAxis();
    addPlan(*axis, planInOrder());
    for (const auto& element : gradientInOrder())
        add(*axis, *element);
    return axis;
}

std::vector<TubeAxis::RereadElement> TubeAxis::rereadElements() const
{
    const HorizontalElements elements = planInOrder();
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    const std::vector<std::optional<Reading>> readings = addPlan(*plan, elements);
    std::vector<RereadElement> reread;
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        if (readings[i])
            reread.push_back({elements[i], *readings[i]});
    }
    return reread;
}

namespace
{

/// The joints of the plan that are off, up to the first break.
struct PlanSurvey
{
    std::vector<TubeAxis::Break> loose;
    std::optional<TubeAxis::Break> broken;
};

/// Walks the plan in order of stationing, holding each element against the one before it that the axis runs on from.
PlanSurvey surveyOf(const TubeAxis::HorizontalElements& elements)
{
    using QDX::Calculations::kBrokenJoint;
    using QDX::Calculations::kSameJoint;
    using Break = TubeAxis::Break;
    using Reading = TubeAxis::Reading;
    const std::shared_ptr<AxisDefinition> plan = AxisDefinitionFactory::createHoralVeralAxis();
    const std::vector<std::optional<Reading>> readings = addPlan(*plan, elements);

    PlanSurvey survey;
    const auto broken = [&](Break::Kind kind, const std::shared_ptr<HorizontalAlignmentElement>& element)
    {
        survey.broken = Break{kind, element, nullptr, nullptr, 0.0};
        return survey;
    };
    /// True where the joint is broken; one off by more than a rounding is kept among the loose.
    const auto isBroken = [&](const Break& joint)
    {
        if (!(joint.size <= kBrokenJoint))
            survey.broken = joint;
        else if (joint.size > kSameJoint)
            survey.loose.push_back(joint);
        return survey.broken.has_value();
    };

    /// Where an element ends: in stationing always, in plan where it is drawn.
    struct End
    {
        std::shared_ptr<HorizontalAlignmentElement> element;
        double stationing = 0.0;
        ENHPoint point;
    };
    std::optional<End> last;                             // the last element of any length
    std::optional<End> lastDrawn;                        // from whose end the axis lays on the next element
    std::optional<End> previousDrawn;                    // the one drawn before it, which ends where it starts
    std::shared_ptr<HorizontalAlignmentElement> leftOut; // the first left out since then
    for (std::size_t i = 0; i < elements.size(); ++i)
    {
        const std::shared_ptr<HorizontalAlignmentElement>& element = elements[i];
        if (element->length() < 0.0)
            return broken(Break::Kind::NegativeLength, element);
        // Too short to have a direction, an element is passed over as one of no length.
        if (readings[i] == Reading::Nothing || readings[i] == Reading::NoDirection)
            continue;

        const double start = element->startStationing();
        const double end = start + element->length();
        const bool isLeftOut = readings[i] == Reading::LeftOut;
        const bool drawsNothingBeyond = lastDrawn && !(end > lastDrawn->stationing);
        if (isLeftOut && drawsNothingBeyond && element->length() <= kBrokenJoint)
        {
            // A piece no longer than a joint may be off, which ends where the axis already stands or short of that,
            // draws nothing. It lies at one of the joints of the element last drawn: at its end, or at its start when
            // that element starts a hair before the piece.
            const bool nearerTheStart =
                previousDrawn && std::abs(start - previousDrawn->stationing) < std::abs(start - lastDrawn->stationing);
            const End& joint = nearerTheStart ? *previousDrawn : *lastDrawn;
            if (isBroken(
                    {Break::Kind::InStationing, element, joint.element, nullptr, std::abs(start - joint.stationing)}) ||
                isBroken(
                    {Break::Kind::InPlan, element, joint.element, nullptr,
                     std::hypot(element->startEast() - joint.point.east, element->startNorth() - joint.point.north)}))
                return survey;
            continue;
        }
        if (last &&
            isBroken({Break::Kind::InStationing, element, last->element, nullptr, std::abs(start - last->stationing)}))
            return survey;
        // Two different elements that start at one stationing lie over each other, however short the first.
        if (lastDrawn && start == lastDrawn->element->startStationing())
        {
            survey.broken = Break{Break::Kind::InStationing, element, lastDrawn->element, nullptr,
                                  std::abs(start - lastDrawn->stationing)};
            return survey;
        }
        if (lastDrawn)
        {
            // The axis stands where the last element it drew ends: every element, left out or not, starts there.
            const double size = std::hypot(element->startEast() - lastDrawn->point.east,
                                           element->startNorth() - lastDrawn->point.north);
            if (isBroken({Break::Kind::InPlan, element, lastDrawn->element, isLeftOut ? nullptr : leftOut, size}))
                return survey;
            // The elements on either side of those left out join in stationing too, or the axis would lose their
            // length.
            const double along = std::abs(start - lastDrawn->stationing);
            if (leftOut && !isLeftOut &&
                isBroken({Break::Kind::InStationing, element, lastDrawn->element, leftOut, along}))
                return survey;
        }

        if (isLeftOut)
        {
            if (!lastDrawn)
                return broken(Break::Kind::LeftOutAtAnEnd, element);
            // A longer one that would turn the axis back is passed over once it is found to start at the joint.
            if (drawsNothingBeyond)
                continue;
            if (!leftOut)
                leftOut = element;
            last = End{element, end, {}};
            continue;
        }
        const std::optional<ENHPoint> point = endOf(*element, readings[i]);
        if (!point)
            return broken(Break::Kind::EndNotFound, element);
        previousDrawn = lastDrawn;
        last = lastDrawn = End{element, end, *point};
        leftOut = nullptr;
    }
    if (leftOut)
        return broken(Break::Kind::LeftOutAtAnEnd, leftOut);
    if (!lastDrawn)
        return broken(Break::Kind::DrawsNothing, nullptr);
    return survey;
}

} // namespace

std::optional<TubeAxis::Break> TubeAxis::firstBreak() const
{
    return surveyOf(planInOrder()).broken;
}

std::vector<TubeAxis::Break> TubeAxis::looseJoints() const
{
    return surveyOf(planInOrder()).loose;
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
