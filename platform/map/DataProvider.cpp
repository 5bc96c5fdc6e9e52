/*
 * Keeps each map item as a small drawing of its own under an id, and joins them into one when the
 * map is drawn. The ids only grow, so the map's key order is also the order of adding.
 */
#include "platform/map/DataProvider.h"

namespace GSV
{

int DataProviderI::AddCurve(const GMP::CompositeCurveC& curve, Colour colour)
{
    GUI::Drawing item;
    for (const GMP::SegmentC& segment : curve.GetSegments())
        item.strokes.push_back({segment.GetPoints(), colour});
    return Add(std::move(item));
}

int DataProviderI::AddSegment(const GMP::SegmentC& segment, Colour colour)
{
    GMP::CompositeCurveC curve;
    curve.Append(segment);
    return AddCurve(curve, colour);
}

int DataProviderI::AddPoint(DataPointC point, Symbol symbol)
{
    GUI::Drawing item;
    // A point that is not finite still becomes an item, an empty one, so the caller gets an id
    // that it can remove.
    if (GMP::IsFinite(point))
        item.markers.push_back({point, symbol});
    return Add(std::move(item));
}

GUI::Drawing DataProviderI::GetDrawing() const
{
    GUI::Drawing all;
    for (const auto& [id, item] : m_items)
    {
        all.strokes.insert(all.strokes.end(), item.strokes.begin(), item.strokes.end());
        all.markers.insert(all.markers.end(), item.markers.begin(), item.markers.end());
    }
    return all;
}

int DataProviderI::Add(GUI::Drawing item)
{
    m_items.emplace(m_nextId, std::move(item));
    // Returns the id just used and then moves on: the first item gets 0, the next 1.
    return m_nextId++;
}

} // namespace GSV
