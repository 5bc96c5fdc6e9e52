/*
 * Stores a cross-section as a chain of vertices and reads it back as segments. A chain of n
 * segments has n + 1 vertices: the first is the start point, and each later one carries the end
 * point, code and radius of the segment that leads to it. Adding appends vertices and then updates
 * the chain, while the queries go through chain() and turn vertex pairs back into segments.
 */
#include "calculations/profile/ThProfileDefinition.h"

#include "calculations/kernel/Constructions.h"
#include "calculations/profile/KernelPoint.h"
#include "calculations/profile/ThProfileDefinitionImpl.h"

namespace QDX::Calculations
{
namespace
{

// Two segments can already close a shape, for instance two half circles; one cannot.
constexpr unsigned kMinSegmentsAround = 2;

double segmentLength(const CPoint2& start, const CPoint2& end, double radius)
{
    return radius == 0.0 ? distanceBetween(start, end) : arcLength(start, end, radius);
}

} // namespace

void ThProfileDefinitionImpl::addSegment(ShapeCode code, const CPoint2& start, const CPoint2& end, double radius)
{
    if (chain().count() == 0)
        addVertex(ShapeCode::Start, 0.0, start, 0.0);

    // The stationing runs on from the last vertex: a straight from (0, 0) to (3, 4) after a vertex
    // at 10 ends at 15.
    const double startDerolment = chain().at(chain().count() - 1)->stationing();
    addVertex(code, startDerolment + segmentLength(start, end, radius), end, radius);
    m_model.profileChain().update();
}

void ThProfileDefinitionImpl::reset()
{
    m_model.profileChain().clear();
    m_model.profileChain().update();
}

void ThProfileDefinitionImpl::addVertex(ShapeCode code, double derolment, const CPoint2& point, double radius)
{
    auto vertex = std::make_unique<CPointShape>();
    vertex->setCode(code);
    vertex->setStationing(derolment);
    vertex->setX(point.x);
    vertex->setY(point.y);
    vertex->setStartRadius(radius);
    vertex->setRadius(radius);
    m_model.profileChain().append(std::move(vertex));
}

ThProfileDefinition::ThProfileDefinition() : m_impl(std::make_unique<ThProfileDefinitionImpl>()) {}

// Defined here because unique_ptr needs the complete implementation type to delete it.
ThProfileDefinition::~ThProfileDefinition() = default;

bool ThProfileDefinition::addSegmentStraight(double x1, double y1, double x2, double y2)
{
    m_impl->addSegment(ShapeCode::Straight, {x1, y1}, {x2, y2}, 0.0);
    return true;
}

bool ThProfileDefinition::addSegmentArc(double x1, double y1, double x2, double y2, double radius)
{
    m_impl->addSegment(radius == 0.0 ? ShapeCode::Straight : ShapeCode::Arc, {x1, y1}, {x2, y2}, radius);
    return true;
}

void ThProfileDefinition::resetThProfile()
{
    m_impl->reset();
}

bool ThProfileDefinition::isDefinedClockwise() const
{
    return m_impl->chain().isClockwise();
}

unsigned ThProfileDefinition::getNumSegments() const
{
    const std::size_t vertices = m_impl->chain().count();
    // Zero is handled apart, since the unsigned 0 - 1 would wrap round.
    return vertices == 0 ? 0 : static_cast<unsigned>(vertices - 1);
}

Point2D ThProfileDefinition::getSegmentStartAt(unsigned index) const
{
    return index < getNumSegments() ? fromKernel(m_impl->chain().at(index)->point()) : Point2D();
}

Point2D ThProfileDefinition::getSegmentEndAt(unsigned index) const
{
    return index < getNumSegments() ? fromKernel(m_impl->chain().at(index + 1)->point()) : Point2D();
}

double ThProfileDefinition::getSegmentRadiusAt(unsigned index) const
{
    // The radius sits on the end vertex, so segment 0 reads vertex 1.
    return index < getNumSegments() ? m_impl->chain().at(index + 1)->radius() : 0.0;
}

double ThProfileDefinition::getCircumference() const
{
    if (getNumSegments() < kMinSegmentsAround)
        return 0.0;

    double circumference = 0.0;
    for (unsigned i = 0; i < getNumSegments(); ++i)
    {
        circumference +=
            segmentLength(toKernel(getSegmentStartAt(i)), toKernel(getSegmentEndAt(i)), getSegmentRadiusAt(i));
    }
    return circumference;
}

} // namespace QDX::Calculations
