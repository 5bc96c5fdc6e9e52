#pragma once

#include "platform/map/Geometry.h"

#include <map>

namespace GSV
{

using GUI::Colour;
using GUI::Symbol;

using DataPointC = GMP::PointC;
using DataLineC = GMP::LineC;

/// The items of a map. Each Add gives the new item's id, which is never negative and never used again. Points are
/// drawn over curves and lines; what is not finite is not drawn.
class QDX_PLATFORM_EXPORT DataProviderI
{
public:
    /// Removes all items.
    void Initialise() { m_items.clear(); }

    int AddCurve(const GMP::CompositeCurveC& curve, Colour colour);
    int AddSegment(const GMP::SegmentC& segment, Colour colour);
    int AddLine(const DataLineC& line, Colour colour) { return AddSegment(line, colour); }
    int AddPoint(DataPointC point, Symbol symbol);
    /// Ignores an id that it does not have.
    void RemoveItem(int id) { m_items.erase(id); }

    /// All items in the order of adding, with a stroke for each segment.
    GUI::Drawing GetDrawing() const;

private:
    int Add(GUI::Drawing item);

    std::map<int, GUI::Drawing> m_items;
    int m_nextId = 0;
};

} // namespace GSV
