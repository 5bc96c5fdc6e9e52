#include "calculations/morph/Stretches.h"

#include "calculations/morph/MorphLimits.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace QDX::Calculations::Morph
{

namespace
{

/// Metres by which the centres of two arcs of one circle may differ, when drawn to the millimetre.
constexpr double kCentreTolerance = 0.01;

/// Radians by which the arcs of a whole circle may fall short of a full turn, or pass it, as drawn to the millimetre.
constexpr double kFullTurnTolerance = 0.01;

bool continuesLine(const MorphSegment& before, const MorphSegment& after)
{
    return !before.isArc() && !after.isArc() && dot(before.chord().direction, after.chord().direction) > 0 &&
           std::abs(lineThrough(before.start(), after.end()).distanceTo(after.start())) <= kDrawingTolerance;
}

bool continuesCircle(const MorphSegment& before, const MorphSegment& after)
{
    return dividesOneCircle(before, after) && before.arcSense() == after.arcSense() &&
           std::abs(before.radius() - after.radius()) <= kDrawingTolerance;
}

bool continues(const MorphSegment& before, const MorphSegment& after)
{
    return continuesLine(before, after) || continuesCircle(before, after);
}

/// Near a half circle, the rounding of an arc's ends moves its centre a long way; the arcs round a circle move theirs
/// in turn to either side, so that their mean is where the circle was drawn.
Point2D centreOf(const std::vector<MorphSegment>& arcs)
{
    Point2D moment;
    double length = 0.0;
    for (const MorphSegment& arc : arcs)
    {
        moment = moment + arc.centre() * arc.length();
        length += arc.length();
    }
    return moment / length;
}

/// Whether each arc, along its whole length and not only at its ends, follows the circle.
bool allOnCircle(const std::vector<MorphSegment>& arcs, const Point2D& centre, double radius)
{
    const auto strays = [&](const Point2D& point) { return std::abs((point - centre).length() - radius); };
    return std::ranges::all_of(
        arcs, [&](const MorphSegment& arc)
        { return strays(arc.start()) <= kDrawingTolerance && strays(arc.middle()) <= kDrawingTolerance; });
}

std::optional<std::vector<MorphSegment>> alongLine(const std::vector<MorphSegment>& stretch)
{
    const MorphSegment line(stretch.front().start(), stretch.back().end(), 0.0);
    const bool onLine =
        std::ranges::all_of(stretch, [&](const MorphSegment& piece)
                            { return std::abs(line.chord().distanceTo(piece.start())) <= kDrawingTolerance; });
    return onLine ? std::optional(std::vector{line}) : std::nullopt;
}

/// Equal arcs of the circle from the first start to the last end of the stretch.
std::vector<MorphSegment> arcsAlong(const std::vector<MorphSegment>& stretch, const Point2D& centre, double sweep,
                                    int arcs)
{
    const double radius = stretch.front().radius();
    std::vector<MorphSegment> redrawn;
    Point2D start = stretch.front().start();
    for (int i = 1; i <= arcs; ++i)
    {
        const Point2D end =
            i == arcs ? stretch.back().end() : centre + rotated(stretch.front().start() - centre, sweep * i / arcs);
        redrawn.emplace_back(start, end, radius);
        start = end;
    }
    return redrawn;
}

std::optional<std::vector<MorphSegment>> alongCircle(const std::vector<MorphSegment>& stretch)
{
    const Point2D centre = centreOf(stretch);
    const double radius = std::abs(stretch.front().radius());
    if (!allOnCircle(stretch, centre, radius))
        return std::nullopt;

    double sweep = 0.0;
    for (const MorphSegment& arc : stretch)
        sweep += arc.sweep();
    // A half circle is as far as one arc reaches; the rounding of a drawn half circle may take it a little further.
    const int fewest = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / kPi - kEps)));

    // Near a half circle, ends rounded a hair inside the radius pull the one arc through them centimetres off the
    // circle that the drawn arcs follow; arcs of half the sweep, through points of the circle, keep to it.
    for (const int arcs : {fewest, 2 * fewest})
    {
        if (auto redrawn = arcsAlong(stretch, centre, sweep, arcs); allOnCircle(redrawn, centre, radius))
            return redrawn;
    }
    return std::nullopt;
}

std::vector<MorphSegment> wholeCircle(const std::vector<MorphSegment>& segments)
{
    double sweep = 0.0;
    for (const MorphSegment& arc : segments)
        sweep += arc.sweep();
    const double radius = segments.front().radius();
    const Point2D centre = centreOf(segments);
    if (std::abs(std::abs(sweep) - kFullTurn) > kFullTurnTolerance || !allOnCircle(segments, centre, std::abs(radius)))
        return segments;

    const Point2D lowest = centre - Point2D(0, std::abs(radius));
    const Point2D highest = centre + Point2D(0, std::abs(radius));
    return {MorphSegment(lowest, highest, radius), MorphSegment(highest, lowest, radius)};
}

} // namespace

bool dividesOneCircle(const MorphSegment& before, const MorphSegment& after)
{
    return before.isArc() && after.isArc() && agreeWithin(before.centre(), after.centre(), kCentreTolerance);
}

std::vector<MorphSegment> joinedStretches(const std::vector<MorphSegment>& segments)
{
    // An empty outline has no corner, yet it is no circle either.
    if (segments.empty())
        return segments;
    const int count = static_cast<int>(segments.size());
    const auto at = [&](int index) -> const MorphSegment& { return segments[index % count]; };
    const auto isCorner = [&](int vertex) { return !continues(at(vertex + count - 1), at(vertex)); };

    int firstCorner = 0;
    while (firstCorner < count && !isCorner(firstCorner))
        ++firstCorner;
    if (firstCorner == count)
        return std::ranges::all_of(segments, &MorphSegment::isArc) ? wholeCircle(segments) : segments;

    std::vector<MorphSegment> joined;
    joined.reserve(segments.size());
    std::vector<MorphSegment> stretch;
    for (int vertex = firstCorner; vertex < firstCorner + count; ++vertex)
    {
        stretch.push_back(at(vertex));
        if (!isCorner(vertex + 1))
            continue;

        const auto redrawn = stretch.size() == 1       ? std::nullopt
                             : stretch.front().isArc() ? alongCircle(stretch)
                                                       : alongLine(stretch);
        const std::vector<MorphSegment>& kept = redrawn ? *redrawn : stretch;
        joined.insert(joined.end(), kept.begin(), kept.end());
        stretch.clear();
    }
    return joined;
}

} // namespace QDX::Calculations::Morph
