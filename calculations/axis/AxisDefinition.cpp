/*
 * Builds an alignment from design elements and reads it back as segments, polylines and a
 * stationing range. An element is checked against the axis type and for finite values, its end
 * point is computed, and the result goes into the shape model as a vertex, followed by an update
 * of the model. A tube collects plan segments, height points and transverse slopes; a shaft takes
 * one plan vertex and two kinks. The queries and the sampling read the same model, so they reflect
 * the elements added so far.
 */
#include "calculations/axis/AxisDefinition.h"

#include "calculations/axis/SameJoint.h"
#include "calculations/kernel/Constructions.h"
#include "calculations/kernel/ShapeModel.h"
#include "calculations/kernel/TransitionCurve.h"
#include "calculations/profile/KernelPoint.h"

#include <algorithm>

namespace QDX::Calculations
{
namespace
{

// sample() holds the requested step between these two limits.
constexpr double kShortestStep = 0.1;
constexpr double kLongestStep = 100.0;

/// A hundred kilometres at the shortest step. An element that needs more is not part of a tunnel.
constexpr double kMostSamples = 1e6;

std::unique_ptr<CPointShape> makeVertex(ShapeCode code, double stationing, const CPoint2& point)
{
    auto vertex = std::make_unique<CPointShape>();
    vertex->setCode(code);
    vertex->setStationing(stationing);
    vertex->setX(point.x);
    vertex->setY(point.y);
    return vertex;
}

/// A horizontal segment as the design gives it.
struct Element
{
    double stationing;
    CPoint2 start;
    double azimuth;
    TransitionDimensions size;

    bool isUsable() const
    {
        // The comparison refuses a negative length and one that is not a number, while zero
        // passes. An infinite length is caught through the sum.
        return start.isFinite() && size.length >= 0.0 &&
               allFinite(stationing + size.length, azimuth, size.startRadius, size.endRadius);
    }
};

double clothoidParameter(const TransitionDimensions& size)
{
    const double smaller = std::min(std::abs(size.startRadius), std::abs(size.endRadius));
    const double larger = std::max(std::abs(size.startRadius), std::abs(size.endRadius));
    // A radius of zero stands for a straight end. From straight to radius 400 over a length of
    // 100, the parameter is sqrt(400 * 100) = 200.
    if (smaller <= kNegligible)
        return std::sqrt(larger * size.length);
    // From radius 400 to 200 over a length of 100, this gives sqrt(100 * 200 * 400 / 200) = 200.
    // With equal radii the curvature does not change and the formula would divide by zero, so the
    // parameter is 0.
    return larger - smaller <= kNegligible ? 0.0 : std::sqrt(size.length * smaller * (larger / (larger - smaller)));
}

void addStartVertexIfFirst(CShapeModel& model, const Element& element)
{
    // The first segment brings its start as well as its end, and later ones only their end. This
    // has to run before addEndVertex(), which reads the last vertex.
    if (model.horizontalCount() > 0)
        return;
    model.addHorizontal(makeVertex(ShapeCode::Start, element.stationing, element.start));
    model.update();
}

// Were an element of no length sorted a hair before the end of its predecessor, it would take that element's place.
double endStationingOf(const CShapeModel& model, const Element& element)
{
    const double reached = model.horizontalAt(model.horizontalCount() - 1)->stationing();
    const double end = element.stationing + element.size.length;
    // If the last vertex lies at 100 and an element of no length ends within kSameJoint of it, its
    // end becomes exactly 100. An element with a length keeps its own end.
    return element.size.length == 0.0 && std::abs(end - reached) <= kSameJoint ? reached : end;
}

bool addEndVertex(CShapeModel& model, ShapeCode code, const Element& element, const CPoint2& end)
{
    // Tested before the model is changed, so a refused end adds no vertex.
    if (!end.isFinite())
        return false;
    auto vertex = makeVertex(code, endStationingOf(model, element), end);
    // The vertex carries the shape of the segment that ends in it, which is why the readers find
    // segment 0 at vertex 1.
    vertex->setStartRadius(element.size.startRadius);
    vertex->setRadius(element.size.endRadius);
    vertex->setParameter(code == ShapeCode::Transition ? clothoidParameter(element.size) : 0.0);
    vertex->setLayout({element.azimuth, element.size.length});
    model.addHorizontal(std::move(vertex));
    return model.update();
}

bool addHeightPoint(CShapeModel& model, ShapeCode code, double stationing, double height, double radius)
{
    if (!allFinite(stationing, height, radius))
        return false;
    auto point = std::make_unique<CHeightShape>();
    point->setCode(code);
    point->setStationing(stationing);
    point->setHeight(height);
    point->setRadius(radius);
    model.addVertical(std::move(point));
    return model.update();
}

void addSlopePoint(CShapeModel& model, double stationing, double percent)
{
    // Leaves the update to the caller, because a slope segment consists of two such points.
    auto point = std::make_unique<CSlopeShape>();
    point->setCode(ShapeCode::TransverseSlope);
    point->setStationing(stationing);
    point->setSlope(percent);
    model.addTransverse(std::move(point));
}

/// The points at each step from `start`, and the one at `end`. `pointAt` may return none.
template <class Evaluate>
Polyline sample(double start, double end, double step, Evaluate pointAt)
{
    // A step that is not a number fails the comparison and becomes the shortest one.
    step = step >= kShortestStep ? std::min(step, kLongestStep) : kShortestStep;
    // Near 1e16 neighbouring doubles are 2 apart, so adding 0.1 changes nothing and the loop below
    // would never end. Testing both ends is enough, because the largest magnitude lies at one of
    // them.
    if ((end - start) / step > kMostSamples || start + step == start || end + step == end)
        return {};

    std::vector<Point2D> points;
    const auto add = [&](double stationing)
    {
        if (const std::optional<Point2D> point = pointAt(stationing))
            points.push_back(*point);
    };
    double stationing = start;
    while (stationing < end)
    {
        add(stationing);
        stationing += step;
    }
    // The end is added separately because the steps need not hit it. From 10 to 12.5 with step 1,
    // the points lie at 10, 11, 12 and 12.5.
    add(end);
    return Polyline(points);
}

// Stays 0 to 0 while the axis has too few points to have a range.
struct Range
{
    double minimum = 0.0;
    double maximum = 0.0;
};

Range rangeOf(const CShapeModel& model, bool isShaft)
{
    Range range;
    if (model.verticalCount() < 2)
        return range;
    // A shaft is bounded by its two height points alone, as its plan is a single vertex.
    if (isShaft)
        return {model.verticalAt(0)->stationing(), model.verticalAt(1)->stationing()};
    if (model.horizontalCount() >= 2)
        model.commonRange(range.minimum, range.maximum);
    return range;
}

} // namespace

AxisDefinition::AxisDefinition() : m_model(std::make_unique<CShapeModel>()) {}

AxisDefinition::~AxisDefinition() = default;

bool AxisDefinition::isTypeHoralVeral() const
{
    return m_type == Type::HoralVeral;
}

bool AxisDefinition::isShaftAxis() const
{
    return m_type == Type::Shaft;
}

bool AxisDefinition::isShaftAxisTopDown() const
{
    // Equal heights count as running down. A tube, or a shaft with fewer than two height points,
    // gives false.
    return isShaftAxis() && m_model->verticalCount() >= 2 &&
           m_model->verticalAt(0)->height() >= m_model->verticalAt(1)->height();
}

double AxisDefinition::minimumStng2d() const
{
    return rangeOf(*m_model, isShaftAxis()).minimum;
}

double AxisDefinition::maximumStng2d() const
{
    return rangeOf(*m_model, isShaftAxis()).maximum;
}

unsigned AxisDefinition::getNumHoralSegments() const
{
    const auto vertices = static_cast<unsigned>(m_model->horizontalCount());
    // The test for zero keeps the unsigned subtraction from wrapping round. A shaft reports no
    // segments, although it may hold a vertex.
    return isTypeHoralVeral() && vertices > 0 ? vertices - 1 : 0;
}

unsigned AxisDefinition::getNumVeralPoints() const
{
    return isTypeHoralVeral() ? static_cast<unsigned>(m_model->verticalCount()) : 0;
}

const CShapeBase* AxisDefinition::getHoralSegmentAt(unsigned index) const
{
    // The model keeps ownership of the shape. An index past the last segment gives null.
    return index < getNumHoralSegments() ? m_model->horizontalAt(index + 1) : nullptr;
}

const CShapeBase* AxisDefinition::getVeralPointAt(unsigned index) const
{
    return index < getNumVeralPoints() ? m_model->verticalAt(index) : nullptr;
}

Polyline AxisDefinition::getHoralSegmentPolylineAt(unsigned index, double step) const
{
    if (index >= getNumHoralSegments())
        return {};

    const CPointShape& start = *m_model->horizontalAt(index);
    const CPointShape& end = *m_model->horizontalAt(index + 1);
    // A Start vertex describes no segment leading to it, so there is nothing to draw.
    if (end.getCode() == ShapeCode::Start)
        return {};
    // Two points describe a straight exactly, so the step is ignored.
    if (end.getCode() == ShapeCode::Straight)
        return Polyline(std::vector{fromKernel(start.point()), fromKernel(end.point())});

    const auto pointAt = [this](double stationing)
    {
        CCurvePoint found;
        // Where the plan cannot be evaluated there is no point, and sample() leaves that
        // stationing out.
        return m_model->planPointAt(stationing, found) ? std::optional(fromKernel(found.point)) : std::nullopt;
    };
    return sample(start.stationing(), end.stationing(), step, pointAt);
}

Polyline AxisDefinition::getVeralPointPolylineAt(unsigned index, double step) const
{
    if (index >= getNumVeralPoints())
        return {};

    const CHeightShape& point = *m_model->verticalAt(index);
    // A kink has no extent, so its polyline is a single point whatever the step.
    if (point.isKink())
        return Polyline(std::vector{fromKernel(point.point())});
    if (point.rounding() == nullptr)
        return {};

    const auto pointAt = [this](double stationing)
    {
        double height = 0.0;
        CSlopeAngle slope;
        return m_model->heightAt(stationing, height, slope) ? std::optional(Point2D(stationing, height)) : std::nullopt;
    };
    return sample(point.rounding()->start().x, point.rounding()->end().x, step, pointAt);
}

Polyline AxisDefinition::getVeralPolyline(double step) const
{
    std::vector<Point2D> gradient;
    // Only kinks and roundings supply points; the straight grades between them arise from joining
    // the neighbouring points.
    for (unsigned index = 0; index < getNumVeralPoints(); ++index)
    {
        const std::vector<Point2D> points = getVeralPointPolylineAt(index, step).points();
        // One height point without a polyline empties the whole result, since the line would
        // otherwise run straight past it.
        if (points.empty())
            return {};
        gradient.insert(gradient.end(), points.begin(), points.end());
    }
    return Polyline(gradient);
}

bool AxisDefinition::addHoralSegmentStraight(double startStationing, double startEast, double startNorth,
                                             double azimuth, double length)
{
    const Element element{startStationing, {startEast, startNorth}, azimuth, {0.0, 0.0, length}};
    // In a shaft the first call only fixes the plan position; azimuth and length must be valid but
    // are not kept. Once that vertex exists, a further call is refused.
    const bool placesShaft = isShaftAxis() && m_model->horizontalCount() == 0;
    if (!(isTypeHoralVeral() || placesShaft) || !element.isUsable())
        return false;

    addStartVertexIfFirst(*m_model, element);
    return placesShaft ||
           addEndVertex(*m_model, ShapeCode::Straight, element, pointAtAzimuth(element.start, azimuth, length));
}

bool AxisDefinition::addHoralSegmentArc(double startStationing, double startEast, double startNorth,
                                        double startAzimuth, double radius, double length)
{
    const Element element{startStationing, {startEast, startNorth}, startAzimuth, {radius, radius, length}};
    if (!isTypeHoralVeral() || !element.isUsable())
        return false;

    addStartVertexIfFirst(*m_model, element);
    CPoint2 end;
    CAngle endDirection;
    // The short circuit adds the end vertex only when an end could be computed. The end direction
    // is not kept.
    return arcEndFromStart(element.start, CAngle(startAzimuth), length, radius, end, endDirection) &&
           addEndVertex(*m_model, ShapeCode::Arc, element, end);
}

bool AxisDefinition::addHoralSegmentClothoid(double startStationing, double startEast, double startNorth,
                                             double startAzimuth, double startRadius, double endRadius, double length)
{
    const Element element{startStationing, {startEast, startNorth}, startAzimuth, {startRadius, endRadius, length}};
    // Radii of opposite sign would bend both ways within one element. A product of zero passes, so
    // 0 to 400 is accepted and -300 to 400 is refused.
    if (!isTypeHoralVeral() || !element.isUsable() || startRadius * endRadius < 0.0)
        return false;

    addStartVertexIfFirst(*m_model, element);
    CPoint2 end;
    CAngle endDirection;
    double radius = 0.0;
    // Evaluating at the full length makes the resulting point the end of the segment.
    return evaluateClothoid(element.start, CAngle(startAzimuth), element.size, length, end, endDirection, radius) &&
           addEndVertex(*m_model, ShapeCode::Transition, element, end);
}

bool AxisDefinition::addVeralPointKink(double stationing, double height)
{
    // A shaft takes two kinks, one for each end, and refuses a third. AxisCalculator converts in a
    // shaft only when there are exactly two.
    return (isTypeHoralVeral() || (isShaftAxis() && m_model->verticalCount() < 2)) &&
           addHeightPoint(*m_model, ShapeCode::Kink, stationing, height, 0.0);
}

bool AxisDefinition::addVeralPointArc(double stationing, double height, double radius)
{
    return isTypeHoralVeral() && addHeightPoint(*m_model, ShapeCode::ArcRounding, stationing, height, radius);
}

bool AxisDefinition::addVeralPointParabola(double stationing, double height, double radius)
{
    return isTypeHoralVeral() && addHeightPoint(*m_model, ShapeCode::ParabolaRounding, stationing, height, radius);
}

bool AxisDefinition::addTransSlopeSegmentConstant(double startStationing, double endStationing, double value)
{
    // A constant slope of 2.5 from 100 to 200 is stored as two points of 2.5, one at each end.
    return addTransSlopeSegmentLinear(startStationing, endStationing, value, value);
}

bool AxisDefinition::addTransSlopeSegmentLinear(double startStationing, double endStationing, double startValue,
                                                double endValue)
{
    if (!isTypeHoralVeral() || !allFinite(startStationing, endStationing, startValue, endValue))
        return false;
    addSlopePoint(*m_model, startStationing, startValue);
    addSlopePoint(*m_model, endStationing, endValue);
    // One update after both points, so the model is not evaluated with half a segment.
    return m_model->update();
}

void AxisDefinition::setStationingMappingValues(double origin2d, double value3dAtOrigin)
{
    // These are only stored; the geometry does not depend on them, so the model needs no update.
    m_mappingOrigin = origin2d;
    m_mappingValue = value3dAtOrigin;
}

void AxisDefinition::resetHoral()
{
    // Heights and transverse slopes stay. A tube then has the range 0 to 0 until it has two plan
    // vertices again, and a shaft can be placed anew.
    m_model->clearHorizontal();
}

void AxisDefinition::resetVeral()
{
    // With the height points gone, a shaft accepts two kinks again, and its direction follows from
    // the new heights.
    m_model->clearVertical();
}

void AxisDefinition::resetTransSlope()
{
    m_model->clearTransverse();
}

} // namespace QDX::Calculations
