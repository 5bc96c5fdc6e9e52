#include "calculations/kernel/ShapeModel.h"

#include <algorithm>

namespace QDX
{

double CShapeModel::nearestOnGradient(double stationing) const
{
    if (verticalCount() == 0)
        return stationing;
    return std::clamp(stationing, m_vertical.first()->stationing(), m_vertical.last()->stationing());
}

// Where the gradient is shorter than the plan line its end height stands in, so that a foot there can win, and fail,
// rather than give way to a far one.
double CShapeModel::heightAbove(double stationing, double height) const
{
    double axisHeight = 0.0;
    double grade = 0.0;
    return gradeAt(nearestOnGradient(stationing), axisHeight, grade) ? height - axisHeight : 0.0;
}

// Every place where the distance in plan has a minimum competes: the feet, the corners that the point lies outside of,
// and the ends that it lies past. Given a height, they compete by their distance in space.
std::optional<CShapeModel::PlanFoot> CShapeModel::nearestFoot(const CPoint2& point, std::optional<double> height) const
{
    const std::vector<CShapeList::Link>& links = m_horizontal.links();
    const auto isPastEndOf = [&](std::size_t link)
    { return links[link].segment->curve().end().along(point) >= -kRoundingAllowance; };

    CShapeList::NearestPlace nearest;
    const auto searchLink = [&](std::size_t link)
    {
        const CSegment& segment = *links[link].segment;
        const CCurve& curve = segment.curve();
        const auto consider = [&](const CCurve::Place& place)
        {
            const double above = height ? heightAbove(segment.stationingAt(place.distance), *height) : 0.0;
            nearest.consider(link, place, CPoint3(point - place.point, above).length());
        };

        curve.forEachFoot(point, consider);
        if (curve.start().along(point) <= kRoundingAllowance && (link == 0 || isPastEndOf(link - 1)))
            consider(curve.start());
        if (link + 1 == links.size() && isPastEndOf(link))
            consider(curve.end());
    };
    if (point.isFinite())
        m_horizontal.forEachLinkWithin(point, nearest.distance, searchLink);

    m_cursor = nullptr;
    if (!nearest.isFound())
        return std::nullopt;

    const CSegment& segment = *links[nearest.link].segment;
    const double ahead = nearest.place.along(point);
    const PlanFoot foot{segment.describe(nearest.place), nearest.place.across(point),
                        (nearest.link == 0 && ahead < -kEndTolerance) ||
                            (nearest.link + 1 == links.size() && ahead > kEndTolerance)};
    if (!segment.takesOffset(foot.offset) || !allFinite(foot.curve.stationing, foot.curve.radius))
        return std::nullopt;
    if (!foot.isPastEnd)
        m_cursor = links[nearest.link].vertex;
    return foot;
}

bool CShapeModel::walkFromCursor(const CPoint2& point, CProjectionResult& record) const
{
    Projection lastMiss = Projection::Failed;
    for (const CShapeBase* vertex = m_cursor; vertex != nullptr;
         vertex = lastMiss == Projection::BeforeStart ? vertex->previous() : vertex->next())
    {
        if (vertex->getCode() == ShapeCode::Start)
            return false;
        if (vertex->segment() == nullptr)
            continue;

        double offset = 0.0;
        const Projection status = projectOntoSegment(*vertex, point, record.point.curve, offset);
        if (status == Projection::Failed)
            break;
        record.point.curve.point.x = offset;

        // Being sent back means that the point lies outside the corner just crossed.
        if (status == Projection::OnElement || (lastMiss != Projection::Failed && status != lastMiss))
        {
            m_cursor = vertex;
            return true;
        }
        lastMiss = status;
    }
    m_cursor = nullptr;
    return false;
}

bool CShapeModel::projectHorizontal(const CPoint2& point, CProjectionResult& record, Search search) const
{
    if (search == Search::FromCursor && m_cursor != nullptr)
        return walkFromCursor(point, record);

    const std::optional<PlanFoot> foot = nearestFoot(point, std::nullopt);
    if (!foot || foot->isPastEnd)
        return false;
    record.point.curve = foot->curve;
    record.point.curve.point.x = foot->offset;
    return true;
}

} // namespace QDX
