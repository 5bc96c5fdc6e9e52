/*
 * Draws a tunnel cross-section on a map view, as items that are added and later removed by id.
 * They have different lifetimes: those in m_itemIds are replaced at each redraw, the trace through
 * the cached points grows as points arrive, and the two markers move on their own. attachView must
 * come first; then redraw serves a running scan, and redrawWithSelection a re-evaluation, after
 * which setSelectedIndex and drawSelectedPoint move the selection. Points and design profile are
 * both turned by the cross slope before they become items.
 */
#include "applications/profilescan/panel/CTalveroMapDelegate.h"

#include "applications/framework/CMainModel.h"
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/profilescan/HeadingShape.h"
#include "applications/profilescan/model/CTalveroDirevalResult.h"
#include "applications/profilescan/panel/StringCorrection.h"
#include "calculations/geometry/Utilities.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace QDXApplications
{

using namespace QDXApplicationsBusiness;
using GSV::Colour;
using GSV::Symbol;

namespace
{

GMP::PointC turnedByCrossSlope(double right, double up, double slopePercent)
{
    using Geometry = QDX::Calculations::Utilities;
    const double angle = Geometry::transSlopePercentClockwiseToRadAntiClockwise(slopePercent);
    const auto turned = Geometry::rotateAroundHeightZaxis({right, up, 0.0}, angle);
    return {turned.east, turned.north};
}

/// Not valid for an element of an unknown type.
GMP::SegmentC segmentOf(const TheoreticalProfileElement& element, double slopePercent)
{
    const GMP::PointC start = turnedByCrossSlope(element.startX(), element.startY(), slopePercent);
    const GMP::PointC end = turnedByCrossSlope(element.endX(), element.endY(), slopePercent);
    if (element.type() == TheoreticalProfileElementType::Straight)
        return GMP::LineC(start, end);

    // The sign of the radius gives the direction: 4.5 is a clockwise arc of radius 4.5, and -4.5
    // an anticlockwise one of the same size. For an unknown type the arc is returned without
    // having been set, which leaves it to Append in outlineOf to refuse it.
    GMP::CircularArcC arc;
    if (element.type() == TheoreticalProfileElementType::Arc &&
        !arc.Set(start, end, std::abs(element.radius()), element.radius() > 0.0))
        throw std::runtime_error("invalid arc in theoretical profile");
    return arc;
}

GMP::CompositeCurveC outlineOf(const TheoreticalProfile& profile, double slopePercent)
{
    GMP::CompositeCurveC outline;
    for (const auto& element : profile.elements())
        if (!outline.Append(segmentOf(*element, slopePercent)))
            throw std::runtime_error("invalid theoretical profile element");
    return outline;
}

} // namespace

void CTalveroMapDelegate::attachView(GSV::GeospatialViewCtrlC* control)
{
    m_view = control;
    // The old ids belong to the previous view, so they are forgotten, not removed. This comes
    // before the check, so that a null control leaves no ids behind either.
    m_itemIds.clear();
    m_trace = {};
    m_selectedMarkerId = m_recordMarkerId = kNoItem;
    if (!HALTools::Verify(control, "control"))
        return;
    items().Initialise();
    addOriginMarker();
}

void CTalveroMapDelegate::setShowCachedPoints(bool show)
{
    m_showCachedPoints = show;
    clearItems();
    // While cached points are switched off, redraw leaves the trace alone, so without this call
    // lines already drawn would stay on the map.
    clearTrace();
    drawProfileAt(currentPoint());
    m_view->Redraw();
}

void CTalveroMapDelegate::redraw()
{
    clearItems();
    drawProfileAt(currentPoint());
    if (m_showCachedPoints)
        drawCachedPoints();
    drawCurrentPoint();
    m_view->Redraw();
}

void CTalveroMapDelegate::redrawWithSelection()
{
    clearItems();
    // drawCachedPoints compares only the end of the trace with the cache, so a change farther back
    // would go unnoticed. Clearing makes it draw everything from index 0.
    clearTrace();
    if (!showsRecord())
        items().RemoveItem(m_recordMarkerId);
    // An index set before this call is lost; setSelectedIndex has to come after it.
    clearSelectedIndex();

    // The last measured point may belong to another parallel, where the tunnel is wider.
    const CTunnelPoint* selected = cachedPoint(m_selectedIndex);
    drawProfileAt(selected ? *selected : currentPoint());
    drawCachedPoints();
    drawSelectedPoint();
    m_view->Redraw();
}

// Leaves Redraw to the caller. A cached point without a position on the rock is marked where it
// was measured.
void CTalveroMapDelegate::drawSelectedPoint()
{
    if (showsRecord())
        setRecordMarker(m_record->crossing(m_showFirstOfRecord).axisPoint);
    else if (const CTunnelPoint* point = cachedPoint(m_selectedIndex))
        setSelectedMarker(cachedPointOnRock(m_selectedIndex).value_or(point->axisPoint()));
    else
        items().RemoveItem(m_selectedMarkerId);
}

void CTalveroMapDelegate::drawProfileAt(const CTunnelPoint& point)
{
    if (!point.isAxisValid())
        return;
    try
    {
        const auto stage = m_model.getProjectHelper()->currentConstructionStage();
        if (const auto profile = stage->theoreticalProfileAtHeadingStationing(point.stationing()))
            drawTheoreticalProfile(*profile, point.stationing());
    }
    catch (const std::exception&)
    {
        // The points are worth seeing without a design profile, and the scan must go on.
    }
}

void CTalveroMapDelegate::drawTheoreticalProfile(const TheoreticalProfile& profile, double stationing)
{
    m_itemIds.push_back(items().AddCurve(outlineOf(profile, crossSlopeAt(stationing)), Colour::Black));
}

void CTalveroMapDelegate::drawCachedPoints()
{
    // A scan without an end angle runs to thousands of points, so only those that are new get drawn.
    const CPointCache& cache = m_model.getTalVeroModel()->getPointCache();
    // The trace can go on only if its last point is still in the cache with the same coordinates;
    // otherwise drawing restarts at index 0. With points 0 to 2 drawn, endIndex is 2; when point 3
    // arrives, the loop adds just the link from 2 to 3 and endIndex becomes 3.
    if (!cache.contains(m_trace.endIndex) || cache.getPoint(m_trace.endIndex) != m_trace.endPoint)
        clearTrace();

    for (; cache.contains(m_trace.endIndex + 1); ++m_trace.endIndex)
    {
        m_trace.endPoint = cache.getPoint(m_trace.endIndex + 1);
        if (const auto link = linkToNext(m_trace.endIndex))
            addLine(*link);
    }
    // Each link marks only its start, so the last point needs a marker of its own. It goes into
    // m_itemIds and not into the trace, because the end moves on with the next point.
    if (const auto last = linkToNext(m_trace.endIndex - 1))
        addMeasuredMarker(last->to);
}

std::optional<CTalveroMapDelegate::Link> CTalveroMapDelegate::linkToNext(int index) const
{
    const CTunnelPoint* point = cachedPoint(index);
    const CTunnelPoint* next = cachedPoint(index + 1);
    if (!point || !next)
        return std::nullopt;

    // Both ends are taken on the rock or both as measured; mixing them would put a step the size
    // of the correction into the line.
    const auto rock = cachedPointOnRock(index);
    const auto nextRock = cachedPointOnRock(index + 1);
    if (rock && nextRock)
        return Link{toMapPoint(*rock), toMapPoint(*nextRock)};
    return Link{toMapPoint(point->axisPoint()), toMapPoint(next->axisPoint())};
}

void CTalveroMapDelegate::drawCurrentPoint()
{
    const ProjectHelper& project = *m_model.getProjectHelper();
    if (!currentPoint().isAxisValid() || !project.projectIsSet())
        return;

    // The map of a shaft is a plan, in which a plumb pole has no length. A pole held against the roof has a negative
    // one.
    const double pole = isShaftHeading(project) ? 0.0 : verticalCorrection(m_model);
    // The current point is the foot of the pole. With the foot at 1.0 and a pole of 1.5, the
    // reflector is drawn at 2.5 and the pole from there down to 1.0; a pole of -0.5 puts the
    // reflector at 0.5.
    const GMP::PointC point = toMapPoint(currentPoint().axisPoint());
    const GMP::PointC reflector{point.x, point.y + pole};
    addMeasuredMarker(reflector);
    if (pole != 0.0)
        addPole(reflector, pole);
    if (const double radius = radialCorrection(m_model); radius > 0.0)
        addCircle(reflector, radius);
}

const CTunnelPoint& CTalveroMapDelegate::currentPoint() const
{
    return m_model.getTalVeroModel()->getMeasuredTunnelPoint();
}

const CTunnelPoint* CTalveroMapDelegate::cachedPoint(int index) const
{
    const CPointCache& cache = m_model.getTalVeroModel()->getPointCache();
    const CTunnelPoint* point = cache.contains(index) ? cache.getTunnelPoint(index) : nullptr;
    return point && point->isAxisValid() ? point : nullptr;
}

std::optional<CTalveroMapDelegate::AxisPoint> CTalveroMapDelegate::cachedPointOnRock(int index) const
{
    // The correction is the one stored with the point, not the one set now. Callers look the index
    // up with cachedPoint first, since the tunnel point is dereferenced here.
    const CPointCache& cache = m_model.getTalVeroModel()->getPointCache();
    return pointOnRock(m_model, *cache.getTunnelPoint(index), cache.getRadialCorrection(index));
}

double CTalveroMapDelegate::crossSlopeAt(double stationing) const
{
    return m_model.getProjectHelper()->currentConstructionStage()->transverseSlopeAtHeadingStationing(stationing);
}

GMP::PointC CTalveroMapDelegate::toMapPoint(const AxisPoint& point) const
{
    return turnedByCrossSlope(point.horizontalOffset, point.verticalOffset, crossSlopeAt(point.stationing));
}

void CTalveroMapDelegate::addOriginMarker()
{
    items().AddPoint({0.0, 0.0}, Symbol::Cross);
}

void CTalveroMapDelegate::addMeasuredMarker(GMP::PointC point)
{
    m_itemIds.push_back(items().AddPoint(point, Symbol::Dot));
}

void CTalveroMapDelegate::addLine(const Link& link)
{
    m_trace.itemIds.push_back(items().AddLine({link.from, link.to}, Colour::Grey));
    m_trace.itemIds.push_back(items().AddPoint(link.from, Symbol::Dot));
}

void CTalveroMapDelegate::addPole(GMP::PointC top, double length)
{
    m_itemIds.push_back(items().AddLine({top, {top.x, top.y - length}}, Colour::Orange));
}

void CTalveroMapDelegate::addCircle(GMP::PointC centre, double radius)
{
    HALTools::Verify(radius > 0.0, "radius > 0.0");
    const auto [x, y] = centre;
    // Four quarter arcs make the circle. Around (2, 3) with radius 1 the corners are (1, 3), (2,
    // 4), (3, 3) and (2, 2), and the modulo ends the last arc at the first corner.
    const std::array<GMP::PointC, 4> clockwise{{{x - radius, y}, {x, y + radius}, {x + radius, y}, {x, y - radius}}};
    for (std::size_t corner = 0; corner < clockwise.size(); ++corner)
    {
        GMP::CircularArcC quarter;
        quarter.Set(clockwise[corner], clockwise[(corner + 1) % clockwise.size()], radius, /*clockwise=*/true);
        m_itemIds.push_back(items().AddSegment(quarter, Colour::Orange));
    }
}

void CTalveroMapDelegate::moveMarker(int& id, const AxisPoint& point, Symbol symbol)
{
    items().RemoveItem(id);
    // The id is kept by the caller and not in m_itemIds, so clearItems leaves the marker standing.
    id = items().AddPoint(toMapPoint(point), symbol);
}

void CTalveroMapDelegate::clearItems()
{
    for (const int id : m_itemIds)
        items().RemoveItem(id);
    m_itemIds.clear();
}

void CTalveroMapDelegate::clearTrace()
{
    for (const int id : m_trace.itemIds)
        items().RemoveItem(id);
    m_trace = {};
}

} // namespace QDXApplications
