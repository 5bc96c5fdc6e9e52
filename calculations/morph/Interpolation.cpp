#include "calculations/morph/Interpolation.h"

#include "calculations/morph/Loops.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

constexpr double kMinArcRadius = 0.3;
constexpr double kMaxArcRadius = 100.0;

/// Metres: points nearer together are one, and an arc that rises less above its chord is a straight.
constexpr double kResolution = 0.001;

/// A vertex of the outline, and how far the piece that ends at it rises above its chord.
struct Piece
{
    Point2D end;
    double sagitta;
};

/// Unlike the radius, the sagitta passes smoothly from an arc through the straight into the opposite arc.
double interpolateSagitta(const MorphState& state, std::size_t index, double share)
{
    const auto sagittaOn = [index](const std::vector<PolylinePoint>& polyline)
    {
        const PolylinePoint& previous = index > 0 ? polyline[index - 1] : polyline.back();
        return sagittaOf((polyline[index].point() - previous.point()).length() / 2, polyline[index].radius);
    };
    return std::lerp(sagittaOn(state.sides[kStart].polyline), sagittaOn(state.sides[kEnd].polyline), share);
}

std::vector<Piece> interpolatePieces(const MorphState& state, double share)
{
    const std::vector<PolylinePoint>& start = state.sides[kStart].polyline;
    const std::vector<PolylinePoint>& end = state.sides[kEnd].polyline;

    std::vector<Piece> pieces;
    pieces.reserve(start.size());
    for (std::size_t i = 0; i < start.size(); ++i)
    {
        const Point2D point = interpolate(start[i].point(), end[i].point() + state.shift, share);
        if (pieces.empty() || !agreeWithin(point, pieces.back().end, kResolution))
            pieces.push_back({point, interpolateSagitta(state, i, share)});
    }
    for (; pieces.size() > 1 && agreeWithin(pieces.front().end, pieces.back().end, kResolution); pieces.pop_back())
        pieces.front().sagitta = pieces.back().sagitta;
    return pieces;
}

double radiusFromSagitta(double sagitta, double halfChord)
{
    return std::abs(sagitta) < kResolution ? 0.0 : (halfChord * halfChord + sagitta * sagitta) / (2 * sagitta);
}

/// Whether an arc may be drawn as one. Rounding must not cost an arc at one of the limits its radius.
bool isWithinLimits(double radius)
{
    return std::abs(radius) >= kMinArcRadius - kLineTolerance && std::abs(radius) <= kMaxArcRadius + kLineTolerance;
}

/// Its chord alone would move the design line by the whole sagitta: 12 cm across an invert ten metres wide.
void appendAsStraights(std::vector<MorphVertex>& vertices, const MorphSegment& arc)
{
    const int count = arc.chordCount(kResolution);
    for (int i = 1; i < count; ++i)
        vertices.push_back({arc.pointAt(static_cast<double>(i) / count), 0.0});
    vertices.push_back({arc.end(), 0.0});
}

void appendPiece(std::vector<MorphVertex>& vertices, const Point2D& start, const Piece& piece)
{
    const double radius = radiusFromSagitta(piece.sagitta, (piece.end - start).length() / 2);
    if (radius == 0.0)
        vertices.push_back({piece.end, 0.0});
    else if (isWithinLimits(radius))
        vertices.push_back(
            {piece.end, std::copysign(std::clamp(std::abs(radius), kMinArcRadius, kMaxArcRadius), radius)});
    else
        appendAsStraights(vertices, {start, piece.end, radius});
}

} // namespace

bool buildProfileAt(const MorphState& state, double share, MorphProfile& result)
{
    const std::vector<Piece> pieces = interpolatePieces(state, share);
    std::vector<MorphVertex> vertices;
    vertices.reserve(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        appendPiece(vertices, (i > 0 ? pieces[i - 1] : pieces.back()).end, pieces[i]);

    return result.load(std::move(vertices)) == LoadResult::Loaded && removeLoops(result);
}

} // namespace QDX::Calculations::Morph
