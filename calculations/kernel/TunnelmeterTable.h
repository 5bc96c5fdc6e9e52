#pragma once

#include "calculations/kernel/StationingReference.h"
#include "calculations/kernel/VerticalCurve.h"

#include <optional>
#include <vector>

namespace QDX
{

class CShapeList;

struct TunnelmeterPieceData
{
    CLength start;
    CLength end;
    CLength length; ///< In space.
    bool hasCurve = false;
};

/// A rounding, given by its tangent points and the corner between them, each as (stationing, height).
struct VerticalCurveData
{
    CPoint2 start;
    CPoint2 corner;
    CPoint2 end;
    CLength radius;
    bool parabola = false;

    bool lengthBetween(double from, double to, double& length) const;
    bool slopeAt(double stationing, CSlopeAngle& slope) const;
};

/// Converts between stationing and tunnel metre, the length along the gradient. Before and after the gradient the axis
/// counts as level.
class CTunnelmeterTable
{
public:
    /// Takes a linked list of `CHeightShape`. Fails, and leaves the table empty, for fewer than two points, for a
    /// rounding that cannot be solved, and where roundings overlap by more than 1 mm.
    bool build(const CShapeList& gradient);
    void clear() { m_pieces.clear(); }

    std::size_t count() const { return m_pieces.size(); }
    bool entryAt(std::size_t index, TunnelmeterPieceData& entry) const;
    bool curveAt(std::size_t index, VerticalCurveData& curve) const;

    /// Both fail, and leave their output alone, when the table is empty or the value is not finite.
    bool tunnelmeterAt(const CStationingReference& reference, double stationing, double& tunnelmeter) const;
    bool stationingAt(const CStationingReference& reference, double tunnelmeter, double& stationing) const;

private:
    struct CTunnelmeterPiece
    {
        double start;
        double end;
        double length;
        std::optional<CVerticalCurve> curve;
        double lengthBefore = 0.0; ///< From the start of the table.
    };

    bool appendPieces(const CShapeList& gradient);
    bool appendGrade(const CPoint2& from, const CPoint2& to);
    void append(CTunnelmeterPiece piece);
    double lengthTo(double stationing) const;
    double stationingAtLength(double length) const;

    std::vector<CTunnelmeterPiece> m_pieces;
};

} // namespace QDX
