/*
 * Fills the three element lists of a model and answers questions by stationing. Elements are
 * appended unsorted, and `update` must then sort and link them before the lookups can be relied
 * on. `alignmentPointAt` joins the plan, gradient and transverse lookups into one point and a
 * second one further along its tangent.
 */
#include "calculations/kernel/ShapeModel.h"

#include "calculations/kernel/ShapeChain.h"

#include <algorithm>

namespace QDX
{
namespace
{

constexpr double kTangentLength = 100.0;

} // namespace

CShapeModel::CShapeModel() : m_profileChain(std::make_unique<CShapeChain>()) {}

// Defined here because the header only declares `CShapeChain`, and destroying the `unique_ptr`
// needs the complete type.
CShapeModel::~CShapeModel() = default;

void CShapeModel::reset()
{
    clearHorizontal();
    clearVertical();
    clearTransverse();
    m_profileChain->clear();
}

void CShapeModel::clearHorizontal()
{
    // The cursor points at an element this list owns, so it must not outlive the elements.
    m_cursor = nullptr;
    m_horizontal.clear();
}

void CShapeModel::clearVertical()
{
    m_tunnelmeterTable.clear();
    m_vertical.clear();
}

void CShapeModel::clearTransverse()
{
    m_transverse.clear();
}

std::size_t CShapeModel::addHorizontal(std::unique_ptr<CPointShape> vertex)
{
    return m_horizontal.append(std::move(vertex));
}

std::size_t CShapeModel::addVertical(std::unique_ptr<CHeightShape> point)
{
    return m_vertical.append(std::move(point));
}

std::size_t CShapeModel::addTransverse(std::unique_ptr<CSlopeShape> point)
{
    return m_transverse.append(std::move(point));
}

bool CShapeModel::update()
{
    for (CShapeList* list : {&m_horizontal, &m_vertical, &m_transverse})
    {
        list->sortElements(SortMode::StationingAscending);
        // Linking follows the sort because neighbours are taken from the order of the list.
        list->relink();
    }
    // `buildTunnelmeterTable` keeps a table that has entries, so one from the former gradient has
    // to go here.
    m_tunnelmeterTable.clear();
    return true;
}

void CShapeModel::commonRange(double& minimum, double& maximum) const
{
    minimum = 0.0;
    maximum = 0.0;
    if (verticalCount() == 0)
        return;
    if (horizontalCount() > 0)
    {
        minimum = m_horizontal.first()->stationing();
        maximum = m_horizontal.last()->stationing();
    }
    // Plan 0 to 500 and gradient 100 to 800 give 100 to 500. Without an overlap the minimum
    // exceeds the maximum, which callers must check.
    minimum = std::max(minimum, m_vertical.first()->stationing());
    maximum = std::min(maximum, m_vertical.last()->stationing());
}

bool CShapeModel::buildTunnelmeterTable() const
{
    return m_tunnelmeterTable.count() > 0 || m_tunnelmeterTable.build(m_vertical);
}

bool CShapeModel::planPointAt(double stationing, CCurvePoint& result) const
{
    return m_horizontal.pointAtStationing(stationing, result) != nullptr;
}

bool CShapeModel::gradeAt(double stationing, double& height, double& grade) const
{
    const std::size_t index = m_vertical.endOfStretchAt(stationing);
    if (index == 0)
        return false;

    const CHeightShape* from = verticalAt(index - 1);
    const CHeightShape* to = verticalAt(index);
    // The rounding at either end can reach into this stretch, so both are tried before the
    // straight grade.
    for (const CHeightShape* corner : {from, to})
    {
        // At an end of the gradient there is nothing to round.
        if (corner->isKink() || corner->previous() == nullptr || corner->next() == nullptr)
            continue;
        const CVerticalCurve* rounding = corner->rounding();
        if (rounding == nullptr)
            return false;
        if (stationing >= rounding->start().x && stationing <= rounding->end().x)
            return rounding->heightAt(stationing, height) && rounding->slopeAt(stationing, grade);
    }

    // Height 10 at 100 and 12 at 200 give a grade of 0.02, and 11 at 150. Two points at one
    // stationing divide by zero, which the finite check turns into failure.
    grade = (to->height() - from->height()) / (to->stationing() - from->stationing());
    height = from->height() + grade * (stationing - from->stationing());
    return allFinite(height, grade);
}

bool CShapeModel::heightAt(double stationing, double& height, CSlopeAngle& slope) const
{
    double grade = 0.0;
    if (!gradeAt(stationing, height, grade))
        return false;
    slope = CSlopeValue(grade * kPercentPerUnit);
    return true;
}

bool CShapeModel::transverseSlopeAt(double stationing, CSlopeAngle& slope) const
{
    slope = CSlopeAngle();
    if (const std::size_t index = m_transverse.endOfStretchAt(stationing); index != 0)
    {
        const CSlopeShape& from = *transverseAt(index - 1);
        const CSlopeShape& to = *transverseAt(index);
        const double span = to.stationing() - from.stationing();
        // A zero span would divide by zero; the slope of the earlier point is used instead.
        const double share = std::isnormal(span) ? (stationing - from.stationing()) / span : 0.0;
        slope = CSlopeValue(std::lerp(from.slope(), to.slope(), share));
    }
    return true;
}

bool CShapeModel::alignmentPointAt(double stationing, CAlignmentPoint& point, CAlignmentPoint& tangentEnd) const
{
    double height = 0.0;
    double grade = 0.0;
    if (!planPointAt(stationing, point.curve) || !gradeAt(stationing, height, grade))
        return false;
    point.height = height;
    point.longitudinalSlope = CSlopeValue(grade * kPercentPerUnit);
    transverseSlopeAt(stationing, point.transverseSlope);

    // The copy keeps the stationing, direction and slopes of `point`; just the position moves.
    tangentEnd = point;
    tangentEnd.curve.point += CPoint2::towards(point.curve.direction) * kTangentLength;
    // The grade is per metre in plan, so 0.02 rises 2 m over the 100 m, and the tangent in space
    // is slightly longer than that.
    tangentEnd.height = height + grade * kTangentLength;
    return tangentEnd.position().isFinite();
}

} // namespace QDX
