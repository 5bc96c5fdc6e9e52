/*
 * Turns a gradient into an ordered run of straight grades and roundings, and uses their lengths in
 * space to convert between stationing and tunnel metre. `build` walks the height points, and each
 * piece stores the length that lies before it. `lengthTo` and `stationingAtLength` then find a
 * piece by binary search and undo each other. Both need at least one piece, so the public
 * conversions test for an empty table first.
 */
#include "calculations/kernel/TunnelmeterTable.h"

#include "calculations/kernel/HeightShape.h"
#include "calculations/kernel/ShapeList.h"

#include <algorithm>

namespace QDX
{
namespace
{

/// Roundings that were designed to touch overlap by up to this much once their data are rounded. Metres.
constexpr double kLargestOverlap = 0.001;

bool deliver(double value, double& result)
{
    if (!std::isfinite(value))
        return false;
    result = value;
    return true;
}

double senseOf(const CStationingReference& reference)
{
    return reference.reversed ? -1.0 : 1.0;
}

} // namespace

bool VerticalCurveData::lengthBetween(double from, double to, double& length) const
{
    // The tangent points lie on the two grade lines, so they can serve as the outer points when
    // the rounding is solved again.
    return (parabola ? parabolaRoundingLength : arcRoundingLength)(start, corner, end, radius, from, to, length);
}

bool VerticalCurveData::slopeAt(double stationing, CSlopeAngle& slope) const
{
    double height = 0.0;
    const auto evaluate = parabola ? evaluateParabolaRounding : evaluateArcRounding;
    return evaluate(start, corner, end, radius, stationing, height, slope);
}

bool CTunnelmeterTable::build(const CShapeList& gradient)
{
    clear();
    // A failure midway leaves pieces behind, and clearing them keeps a partial table from being
    // used.
    if (gradient.count() < 2 || !appendPieces(gradient))
        clear();
    return !m_pieces.empty();
}

bool CTunnelmeterTable::appendPieces(const CShapeList& gradient)
{
    CPoint2 reached = gradient.at<CHeightShape>(0)->point();
    for (std::size_t index = 1; index < gradient.count(); ++index)
    {
        const CHeightShape& point = *gradient.at<CHeightShape>(index);
        // With a rounding the corner itself is never reached: the grade stops at the first tangent
        // point, and the next one starts from the second.
        if (const CVerticalCurve* rounding = point.rounding())
        {
            if (!appendGrade(reached, rounding->start()))
                return false;
            append({rounding->start().x, rounding->end().x, rounding->length(), *rounding});
            reached = rounding->end();
        }
        else
        {
            // A point without a rounding is accepted only as a kink; anything else fails the whole
            // build.
            if (!point.isKink() || !appendGrade(reached, point.point()))
                return false;
            reached = point.point();
        }
    }
    return true;
}

bool CTunnelmeterTable::appendGrade(const CPoint2& from, const CPoint2& to)
{
    // A grade without extent adds no piece, which keeps the divisions by extent and length in the
    // two lookups away from zero. If the last rounding ends at 100.0005 and the next starts at
    // 100, nothing is added and the build goes on; from 100.002 it fails.
    if (from.x < to.x)
        append({from.x, to.x, (to - from).length(), std::nullopt});
    return to.x + kLargestOverlap >= from.x;
}

// Asking the table so far, rather than adding up its pieces, counts an overlap only once.
void CTunnelmeterTable::append(CTunnelmeterPiece piece)
{
    // Must come before the piece is stored, since `lengthTo` has to see only the earlier ones.
    piece.lengthBefore = m_pieces.empty() ? 0.0 : lengthTo(piece.start);
    m_pieces.push_back(piece);
}

bool CTunnelmeterTable::entryAt(std::size_t index, TunnelmeterPieceData& entry) const
{
    if (index >= count())
        return false;
    const CTunnelmeterPiece& piece = m_pieces[index];
    entry = {piece.start, piece.end, piece.length, piece.curve.has_value()};
    return true;
}

bool CTunnelmeterTable::curveAt(std::size_t index, VerticalCurveData& curve) const
{
    if (index >= count() || !m_pieces[index].curve)
        return false;
    const CVerticalCurve& rounding = *m_pieces[index].curve;
    curve = {rounding.start(), rounding.corner(), rounding.end(), rounding.radius(),
             rounding.kind() == CVerticalCurve::Kind::Parabola};
    return true;
}

double CTunnelmeterTable::lengthTo(double stationing) const
{
    const auto hasBegun = [stationing](const CTunnelmeterPiece& piece) { return piece.start <= stationing; };
    // The search skips the first piece, so a stationing before the table still gets that one. With
    // starts 0, 100 and 250, a stationing of 120 stops at 250 and steps back to 100.
    const CTunnelmeterPiece& piece = *(std::partition_point(m_pieces.begin() + 1, m_pieces.end(), hasBegun) - 1);

    const double inside = std::clamp(stationing, piece.start, piece.end);
    const double within = piece.curve ? piece.curve->lengthTo(inside)
                                      : piece.length * ((inside - piece.start) / (piece.end - piece.start));
    // Whatever lies outside the piece counts one to one, as on a level axis. If the table ends at
    // 250 with length 251, stationing 260 gives 261; before the table the length is negative.
    return piece.lengthBefore + within + (stationing - inside);
}

double CTunnelmeterTable::stationingAtLength(double length) const
{
    const auto hasBegun = [length](const CTunnelmeterPiece& piece) { return piece.lengthBefore <= length; };
    const CTunnelmeterPiece& piece = *(std::partition_point(m_pieces.begin() + 1, m_pieces.end(), hasBegun) - 1);

    const double remaining = length - piece.lengthBefore;
    // Splits off the part beyond the piece, which is added back unscaled below to mirror
    // `lengthTo`.
    const double within = std::clamp(remaining, 0.0, piece.length);
    const double inside = piece.curve ? piece.curve->stationingAtLength(within)
                                      : std::lerp(piece.start, piece.end, within / piece.length);
    return inside + (remaining - within);
}

bool CTunnelmeterTable::tunnelmeterAt(const CStationingReference& reference, double stationing,
                                      double& tunnelmeter) const
{
    if (m_pieces.empty())
        return false;
    // Only the difference counts, so the origin of the table cancels out. In a reversed reference,
    // 50.2 m further on lowers the tunnel metre by 50.2.
    const double fromReference = lengthTo(stationing) - lengthTo(reference.stationing);
    return deliver(reference.tunnelmeter + senseOf(reference) * fromReference, tunnelmeter);
}

bool CTunnelmeterTable::stationingAt(const CStationingReference& reference, double tunnelmeter,
                                     double& stationing) const
{
    if (m_pieces.empty())
        return false;
    const double fromReference = senseOf(reference) * (tunnelmeter - reference.tunnelmeter);
    // Returns the reference stationing exactly, without the rounding of a trip through the lengths
    // and back.
    if (fromReference == 0.0)
        return deliver(reference.stationing, stationing);
    return deliver(stationingAtLength(lengthTo(reference.stationing) + fromReference), stationing);
}

} // namespace QDX
