#include "calculations/morph/RayGaps.h"

#include "calculations/morph/AngularLinks.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace QDX::Calculations::Morph
{

namespace
{

/// Metres by which the chord between two rays may fall short of an arc.
constexpr double kMaxGap = 0.02;

/// The number of a vertex of the walk, plus a fraction of the segment that leaves it.
using Place = double;

/// The point of a ray, and those that follow it before the next ray.
using Run = std::vector<PolylinePoint>;

int vertexBefore(Place place)
{
    return static_cast<int>(std::floor(place));
}

/// The vertex that a point of the polyline cannot have passed yet. The points of the bottom come before the steps.
int vertexAhead(const MorphState& state, int s, std::size_t point)
{
    const MorphSide& side = state.sides[s];
    const std::size_t bottomPoints = side.polyline.size() - state.steps.size();
    if (point < bottomPoints)
        return side.bottom.end;

    const LinkEnd& step = state.steps[point - bottomPoints][s];
    const Niche* niche = side.nicheBefore(step.nicheBegins ? step.vertex + 1 : step.vertex);
    return niche ? niche->end : step.vertex;
}

/// A point that is not on the stretch ahead stays at the place reached: the walk never turns back.
Place advance(const MorphProfile& profile, Place reached, int lastVertex, const Point2D& point)
{
    for (int i = vertexBefore(reached); i < lastVertex; ++i)
        if (const MorphSegment& segment = profile.segment(i); segment.contains(point))
            return std::max(reached, i + segment.fractionAt(point));
    return reached;
}

/// One for each point of the polyline, and one where it closes.
std::vector<Place> placesOf(const MorphState& state, int s)
{
    const MorphSide& side = state.sides[s];
    std::vector<Place> places;
    Place reached = state.bottomFound ? side.bottom.begin : side.base.begin;
    for (std::size_t i = 0; i < side.polyline.size(); ++i)
    {
        reached = advance(side.profile, reached, vertexAhead(state, s, i), side.polyline[i].point());
        places.push_back(reached);
    }
    places.push_back(places.front() + side.profile.count());
    return places;
}

/// From one place up to, but without, the other.
Run runBetween(const MorphProfile& profile, const Point2D& base, Place from, Place to)
{
    Run run;
    for (int i = vertexBefore(from); run.empty() || i < to; ++i)
    {
        const MorphSegment& segment = profile.segment(i);
        const double first = std::max(from - i, 0.0);
        const double share = std::min(to - i, 1.0) - first;
        const int chords = segment.chordCount(kMaxGap, share);
        for (int k = 0; k < chords; ++k)
            run.push_back({base, segment.pointAt(first + share * k / chords) - base, 0.0});
    }
    return run;
}

std::vector<Run> runsOf(const MorphState& state, int s)
{
    const MorphSide& side = state.sides[s];
    const std::vector<Place> places = placesOf(state, s);
    const bool followsOutline = isStarShaped(side);

    std::vector<Run> runs;
    for (std::size_t i = 0; i < side.polyline.size(); ++i)
    {
        const PolylinePoint& hit = side.polyline[i];
        runs.push_back(followsOutline ? runBetween(side.profile, hit.base, places[i], places[i + 1]) : Run{hit});
    }
    return runs;
}

} // namespace

void closeRayGaps(MorphState& state)
{
    const PerSide<std::vector<Run>> runs{runsOf(state, kStart), runsOf(state, kEnd)};
    for (const int s : kSides)
    {
        std::vector<PolylinePoint>& polyline = state.sides[s].polyline;
        polyline.clear();
        for (std::size_t i = 0; i < runs[s].size(); ++i)
        {
            Run run = runs[s][i];
            run.resize(std::max(runs[kStart][i].size(), runs[kEnd][i].size()), runs[s][i].back());
            polyline.insert(polyline.end(), run.begin(), run.end());
        }
    }
}

} // namespace QDX::Calculations::Morph
